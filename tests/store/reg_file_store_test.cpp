// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/reg_file_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "store/reg_file.h"
#include "store_files.h"
#include "support/recording_error_sink.h"

namespace {

using store_testing::readText;
using store_testing::writeText;

// Runs RegFileStore on real files in a temporary folder and checks three things: the numbers it
// returns, the exact bytes it leaves and the errors it reports. A test mostly seeds the file,
// calls openKey, ReadInteger or WriteInteger, and reads the file back. The file is often rewritten
// under a store that is already in use, so the store has to answer from the file as it is now and
// not from remembered values. The last tests cover where the file lies and what happens without a
// home folder.
const std::string kKeyLine = "[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]";

class RegFileStoreTest : public ::testing::Test {
protected:
    store_testing::TempFolder folder;
    // Built from folder, as store below is built from file and errors, so the order of these
    // members matters.
    std::filesystem::path file = folder.path() / "config" / "Quillmere" / "Kestrune.reg";
    testing_support::RecordingErrorSink errors;
    store::RegFileStore store{file, errors};

    // Start-up as the device window does it: the key, then both scores with
    // the current values, 0, as defaults.
    std::pair<int, int> startUp() {
        store.openKey();
        // Asks for HiscoreA while the tests mostly store HiScoreA, so these reads also depend on
        // names matching in any case.
        const int a = store.ReadInteger("", "HiscoreA", 0);
        const int b = store.ReadInteger("", "HiscoreB", 0);
        return {a, b};
    }
    // Replaces the whole file. The last line gets its line break here, so callers leave it out.
    void storeLines(const std::string& lines) { writeText(file, "REGEDIT4\n\n" + kKeyLine + "\n" + lines + "\n"); }
};

TEST_F(RegFileStoreTest, FirstRunCreatesTheKeyWithNoValuesAndBothScoresAreZero) {
    // Two parents up is config, the topmost folder the store would have to make.
    EXPECT_FALSE(std::filesystem::exists(file.parent_path().parent_path())) << "the constructor touched the disk";
    EXPECT_EQ(startUp(), std::make_pair(0, 0));
    // The defaults handed to ReadInteger are not written: the file holds the header and the key
    // line alone.
    EXPECT_EQ(readText(file), "REGEDIT4\n\n" + kKeyLine + "\n\n");
    EXPECT_TRUE(errors.texts.empty());
    struct stat st {};
    ASSERT_EQ(stat(file.parent_path().c_str(), &st), 0);
    // The mask drops the file type, which st_mode carries as well.
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "a new config folder is private";

    // A second start finds the key and leaves the file alone.
    const auto before = std::filesystem::last_write_time(file);
    EXPECT_EQ(startUp(), std::make_pair(0, 0));
    EXPECT_EQ(std::filesystem::last_write_time(file), before);
}

TEST_F(RegFileStoreTest, StoredScoresAreReadUnderTheGamesNamesWhateverTheirCase) {
    // The two blanks before 45 are legal to the reading rule, which skips leading blanks.
    storeLines("\"HiScoreA\"=\"121\"\n\"HISCOREB\"=\"  45\"");
    EXPECT_EQ(startUp(), std::make_pair(121, 45));
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(RegFileStoreTest, EachStoredFormReadsAsItsNumberTheDefaultOrATypeError) {
    struct Case {
        const char* line;
        int result;  // the default is 7
        const char* error;
    };
    // A row ends in one of three ways: the number, the default in silence, or the default with an
    // error. The error needs data of a wrong type; empty or malformed data counts as absent. In
    // the hex rows 34,32 are the character codes of "42", and the 39 after the zero byte must not
    // turn it into 429. No row stores 7, so a 7 can only be the default.
    const Case cases[] = {
        {R"("HiscoreA"="42")", 42, nullptr},
        {R"("HiscoreA"="1500")", 1500, nullptr},
        {R"("HiscoreA"="-5")", -5, nullptr},
        {R"("HiscoreA"="42 ")", 7, nullptr},  // no number: silently the default
        {R"("HiscoreA"="")", 7, nullptr},
        {R"("HiscoreA"=hex(2):34,32,00)", 42, nullptr},  // REG_EXPAND_SZ is text too
        {R"("HiscoreA"=hex(1):34,32,00,39)", 42, nullptr},  // up to the first NUL
        {R"("HiscoreA"=hex(1):34,32)", 42, nullptr},
        {R"("HiscoreA"=dword:0000002a)", 7, "Invalid data type for 'HiscoreA'"},
        {R"("HiscoreA"=hex:34,32,00)", 7, "Invalid data type for 'HiscoreA'"},
        {R"("HiscoreA"=hex(7):34,32,00,00)", 7, "Invalid data type for 'HiscoreA'"},
        {R"("HiscoreA"=hex(4):)", 7, nullptr},  // no data: as if absent
        {R"("HiscoreA"=hex:)", 7, nullptr},
        {R"("HiscoreA"="4\2")", 7, nullptr},  // not understood: absent
        {R"("Other"="42")", 7, nullptr},
    };
    for (const auto& c : cases) {
        // The sink gathers errors over calls, so it is emptied for each row.
        errors.texts.clear();
        storeLines(c.line);
        EXPECT_EQ(store.ReadInteger("", "HiscoreA", 7), c.result) << c.line;
        EXPECT_EQ(errors.texts, c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{}) << c.line;
    }
}

TEST_F(RegFileStoreTest, ATypeErrorLeavesTheOtherScoreRead) {
    // The dword holds 16, but a value that is not text gives the default 0 and the second read
    // still goes ahead.
    storeLines("\"HiScoreA\"=dword:00000010\n\"HiScoreB\"=\"33\"");
    EXPECT_EQ(startUp(), std::make_pair(0, 33));
    // The message carries the name that was asked for, not the spelling in the file.
    EXPECT_EQ(errors.texts, std::vector<std::string>{"Invalid data type for 'HiscoreA'"});
}

TEST_F(RegFileStoreTest, AWriteOf121Over120ChangesOnlyThatLineToTheText121) {
    const std::string before = "REGEDIT4\r\n\r\n; mine\r\n" + kKeyLine +
                               "\r\n\"HiScoreB\"=\"45\"\r\n\"HiScoreA\"=\"120\"\r\n\"Mine\"=dword:00000001\r\n\r\n";
    std::string after = before;
    // The expected text is before with one value swapped, so a change to the line ends, the
    // hand-written comment or the other values fails the comparison.
    after.replace(after.find("\"120\""), 5, "\"121\"");
    writeText(file, before);
    // Set by hand so that the check below can tell that the rewritten file keeps the mode it had.
    std::filesystem::permissions(file, std::filesystem::perms(0640));
    store.openKey();
    store.WriteInteger("", "HiScoreA", 121);
    EXPECT_EQ(readText(file), after);
    EXPECT_TRUE(errors.texts.empty());
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0640));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(RegFileStoreTest, GameBWritesOnlyHiScoreB) {
    startUp();
    store.WriteInteger("", "HiScoreB", 33);
    // The new line goes straight under the key line, ahead of the blank line that openKey left.
    EXPECT_EQ(readText(file), "REGEDIT4\n\n" + kKeyLine + "\n\"HiScoreB\"=\"33\"\n\n");
    EXPECT_EQ(startUp(), std::make_pair(0, 33));
}

TEST_F(RegFileStoreTest, AWriteWithoutAnOpenedKeyCreatesFolderAndFile) {
    store.WriteInteger("", "HiScoreA", 5);
    EXPECT_EQ(store.ReadInteger("", "HiscoreA", 0), 5);
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(RegFileStoreTest, AWriteKeepsWhatAnotherCopyWroteAndNeverLowersABest) {
    startUp();
    // A second store on the same file plays the other running copy.
    store::RegFileStore other(file, errors);
    other.openKey();
    EXPECT_EQ(other.WriteInteger("", "HiScoreB", 50), 50);
    EXPECT_EQ(store.WriteInteger("", "HiScoreA", 10), 10);
    // This store never saw the 10 itself, so the write has to compare with what the file holds at
    // that moment.
    EXPECT_EQ(other.WriteInteger("", "HiScoreA", 3), 10) << "the better best stays, and is returned";
    // Both scores are there, so neither write put back an older picture of the file.
    EXPECT_EQ(startUp(), std::make_pair(10, 50));
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(RegFileStoreTest, AWriteReplacesOnlyWhatIsNotAHigherNumber) {
    struct Case {
        const char* stored;
        int written;
        int returned;
        const char* after;
    };
    // A write goes through when the stored value is lower or is no number in text form.
    // Hexadecimal $40 is 64, so 63 loses to it and the line keeps its spelling and its blanks; 0
    // counts as better than -5.
    const Case cases[] = {
        {R"("HiScoreA"="59")", 2, 59, R"("HiScoreA"="59")"},
        {R"("HiScoreA"="59")", 59, 59, R"("HiScoreA"="59")"},
        {R"("HiScoreA"="59")", 60, 60, R"("HiScoreA"="60")"},
        {R"("hiscorea"="  $40")", 63, 64, R"("hiscorea"="  $40")"},  // read as the reading rule reads it
        {R"("HiScoreA"="1500")", 999, 1500, R"("HiScoreA"="1500")"},
        {R"("HiScoreA"="-5")", 0, 0, R"("HiScoreA"="0")"},
        {R"("HiScoreA"="59 ")", 2, 2, R"("HiScoreA"="2")"},  // no number: a better score overwrites it
        {R"("HiScoreA"=dword:0000003b)", 2, 2, R"("HiScoreA"="2")"},  // not text: as the write always did
    };
    for (const auto& c : cases) {
        storeLines(c.stored);
        EXPECT_EQ(store.WriteInteger("", "HiScoreA", c.written), c.returned) << c.stored << " " << c.written;
        EXPECT_EQ(readText(file), "REGEDIT4\n\n" + kKeyLine + "\n" + c.after + "\n") << c.stored << " " << c.written;
    }
    // Overwriting the dword reports nothing, whereas reading one reports a type error.
    EXPECT_TRUE(errors.texts.empty());
}

// The bytes of an ASCII text in UTF-16 with its byte-order mark.
std::string utf16(const std::string& ascii, bool littleEndian) {
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : ascii) {
        // Each character gets a zero byte as its partner: A becomes 41 00 in little-endian order
        // and 00 41 in big-endian.
        out += littleEndian ? c : '\0';
        out += littleEndian ? '\0' : c;
    }
    return out;
}

TEST_F(RegFileStoreTest, AUtf16ExportIsReadAndWrittenBackInItsOwnEncoding) {
    const std::string before = "Windows Registry Editor Version 5.00\r\n\r\n" + kKeyLine +
                               "\r\n\"HiScoreB\"=\"45\"\r\n\"Mine\"=dword:00000001\r\n\r\n";
    // A new value follows the key's last one, ending its line as that one does.
    std::string after = before;
    // The search starts at Mine because a blank line also follows the header. Adding 2 steps over
    // the line end of Mine, so the new line lands between it and the blank line.
    after.insert(after.find("\r\n\r\n", after.find("\"Mine\"")) + 2, "\"HiScoreA\"=\"121\"\r\n");
    for (const bool littleEndian : {true, false}) {
        // Seeds the file afresh, so the second round does not find the score the first one wrote.
        writeText(file, utf16(before, littleEndian));
        EXPECT_EQ(startUp(), std::make_pair(0, 45));
        store.WriteInteger("", "HiScoreA", 121);
        EXPECT_EQ(readText(file), utf16(after, littleEndian));
        EXPECT_EQ(startUp(), std::make_pair(121, 45));
    }
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(RegFileStoreTest, AMalformedFileReadsAsAbsentAndAWriteKeepsItsLines) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte at the front, which would end a plain literal at once. With
    // that byte first, the FF FE after it is not at the start, where a byte-order mark would
    // stand.
    const std::string garbage = "\x00\xff\xfe[\"\\\n\"HiScoreA\"=hex:0\n\"bad\\q\"=\"1\"\n"s;
    writeText(file, garbage);
    EXPECT_EQ(startUp(), std::make_pair(0, 0));
    store.WriteInteger("", "HiScoreA", 121);
    const auto text = readText(file);
    // The key is missing from the garbage, so its section must come after it and the old bytes
    // stay as an unchanged prefix.
    EXPECT_EQ(text.substr(0, garbage.size()), garbage);
    EXPECT_EQ(startUp(), std::make_pair(121, 0));
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(RegFileStoreTest, AResetLowersBothBestsTo0AndKeepsEveryOtherLine) {
    const std::string before = "REGEDIT4\r\n\r\n; mine\r\n" + kKeyLine +
                               "\r\n\"HiScoreA\"=\"120\"\r\n\"Mine\"=dword:00000001\r\n\r\n";
    writeText(file, before);
    store.openKey();
    constexpr const char* kNames[] = {"HiScoreA", "HiScoreB"};
    // The one way to lower a best, since WriteInteger would keep the 120. HiScoreB is not in the
    // file yet and is added as 0 after the last value of the key.
    EXPECT_TRUE(store.resetBests(kNames));
    EXPECT_EQ(readText(file), "REGEDIT4\r\n\r\n; mine\r\n" + kKeyLine +
                                  "\r\n\"HiScoreA\"=\"0\"\r\n\"Mine\"=dword:00000001\r\n\"HiScoreB\"=\"0\"\r\n\r\n");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    EXPECT_EQ(startUp(), std::make_pair(0, 0));
    EXPECT_EQ(store.WriteInteger("", "HiScoreA", 5), 5) << "a best again";
    EXPECT_TRUE(errors.texts.empty());
}

TEST(UserStorePath, FollowsXdgConfigHomeThenHome) {
    using store::userStorePath;
    EXPECT_EQ(userStorePath("/x/cfg", "/home/u"), "/x/cfg/Quillmere/Kestrune.reg");
    EXPECT_EQ(userStorePath(nullptr, "/home/u"), "/home/u/.config/Quillmere/Kestrune.reg");
    EXPECT_EQ(userStorePath("", "/home/u"), "/home/u/.config/Quillmere/Kestrune.reg");
    // A relative XDG_CONFIG_HOME is passed over, since it would make the place depend on the
    // current directory.
    EXPECT_EQ(userStorePath("relative", "/home/u"), "/home/u/.config/Quillmere/Kestrune.reg");
    EXPECT_EQ(userStorePath(nullptr, nullptr), "");
    EXPECT_EQ(userStorePath(nullptr, ""), "");
}

TEST(UserStorePath, WithoutAHomeNothingIsStoredAndTheWriteSaysSo) {
    testing_support::RecordingErrorSink errors;
    store::RegFileStore store("", errors);
    store.openKey();
    EXPECT_EQ(store.ReadInteger("", "HiscoreA", 0), 0);
    store.WriteInteger("", "HiScoreA", 1);
    // Opening the key and reading stay silent; this single message comes from the write.
    EXPECT_EQ(errors.texts, std::vector<std::string>{"Failed to create key "});
    constexpr const char* kNames[] = {"HiScoreA", "HiScoreB"};
    EXPECT_FALSE(store.resetBests(kNames));
    EXPECT_EQ(errors.texts.size(), 2u) << "the reset says so too";
}

}  // namespace
