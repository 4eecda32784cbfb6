// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on a real disk, and on a hostile one: made with the
// defaults when missing, never written when it cannot be read or understood,
// one entry changed in place with every other byte kept, re-read under the
// lock, and a failed write that leaves the old file whole. Whatever might
// block runs in a child that an alarm ends.
#include "frontend/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "store/reg_file_store.h"
#include "store_files.h"

namespace {

using frontend::kZoom;
using namespace std::string_literals;
using store_testing::inChild;
using store_testing::readText;
using store_testing::writeText;

// Drives the settings file through a real temporary folder and compares three things after each
// step: the bytes on disk, the value read, and the exact messages. The fixture opens the file on
// demand and gathers what the opening and the writes report, so a test can swap, damage or lock
// the file between the two. The opening decides whether the file is usable at all; a write then
// looks at the disk again before it replaces anything. Cases that could hang or need a file size
// limit run in a child and hand their result back as one string.
class SettingsFileTest : public ::testing::Test {
protected:
    store_testing::TempFolder folder;
    std::filesystem::path file = folder.path() / "Quillmere" / "Kestrune.conf";
    std::vector<std::string> messages;
    std::vector<std::string> notes;  // for the screen

    // Both callbacks append to the fixture's lists, so messages pile up over several openings
    // until a test clears them.
    frontend::SettingsFile open() {
        return frontend::SettingsFile(
            file, [this](const std::string& m) { messages.push_back(m); }, [this](const std::string& m) { notes.push_back(m); });
    }
    // An absent entry and one with several items both give "none", so a test can't tell the two
    // apart here.
    std::string zoomRead(const frontend::SettingsFile& f) const {
        const auto items = f.ini().items("View", "Zoom");
        return items && items->size() == 1 ? items->front() : "none";
    }
    // The messages so far, each in brackets, the file's path written P.
    std::string said() const {
        std::string out;
        for (std::string m : messages) {
            // Works on a copy, so the gathered messages keep the real path. The loop ends because
            // each round puts one letter in place of a whole path.
            for (std::size_t at; (at = m.find(file.string())) != std::string::npos;) m.replace(at, file.string().size(), "P");
            out += "[" + m + "]";
        }
        return out;
    }
    // Opens the file as at a start and keeps a zoom: whether it was kept, then the messages.
    std::string openAndKeepZoom() {
        // The write must come before said() is read, so that the string holds the messages of the
        // opening and of the write. The flag turns into "1" or "0" in front of them.
        const bool kept = open().write(kZoom, "300");
        return std::to_string(kept) + said();
    }
    bool temporaryLeft() const { return std::filesystem::exists(file.string() + ".tmp"); }
};

// ASCII text in UTF-16 or UTF-32, little-endian.
std::string wide(std::string_view ascii, std::size_t width) {
    std::string out;
    // The letter goes before its zero bytes, which makes it little-endian: with width 2, Z becomes
    // 5A 00, and with width 4, 5A 00 00 00.
    for (char c : ascii) out += c + std::string(width - 1, '\0');
    return out;
}

const std::string kCannotBeRead =
    "[settings: P cannot be read: the defaults are used, and the file is left as it is]";

}  // namespace

TEST_F(SettingsFileTest, MissingGivesTheDefaultsWithOneMessageAndIsMadeWithThemThenKeepsTheZoom) {
    {
        auto f = open();
        // ini() shows what was read, which is nothing here, even though the defaults have just
        // been written to the disk.
        EXPECT_EQ(f.ini().text(), "");
        EXPECT_EQ(said(), "[settings: P not found: the defaults are used, and written there]");
        EXPECT_EQ(readText(file), frontend::defaultSettingsText());
        EXPECT_TRUE(f.write(kZoom, "200"));
    }
    const std::string written = readText(file);
    // The expected text is the default one with a single entry changed, so a write that reordered
    // or dropped another default would fail here.
    EXPECT_EQ(written, frontend::IniText(frontend::defaultSettingsText()).withEntry("View", "Zoom", "200"));
    messages.clear();
    const auto again = open();
    EXPECT_EQ(zoomRead(again), "200");
    EXPECT_EQ(said(), "");
    EXPECT_EQ(readText(file), written);
}

TEST_F(SettingsFileTest, TheZoomIsKeptByItsOwnValueAndEveryOtherByteStays) {
    // A byte order mark, Latin-1 in a comment, CRLF and LF lines.
    const std::string before =
        "\xEF\xBB\xBF; my keys, caf\xe9 cr\xe8me\r\n[Keys]\r\nGameA=F5\r\n\r\n[View]\n; bigger on the laptop\nZoom=150\n";
    writeText(file, before);
    auto f = open();
    EXPECT_EQ(zoomRead(f), "150");
    // Reading the text as UTF-8 and writing it out again, or settling on one kind of line end,
    // would change bytes outside the value and fail the comparison below.
    EXPECT_TRUE(f.write(kZoom, "250"));
    EXPECT_EQ(readText(file),
              "\xEF\xBB\xBF; my keys, caf\xe9 cr\xe8me\r\n[Keys]\r\nGameA=F5\r\n\r\n[View]\n; bigger on the laptop\nZoom=250\n");
    EXPECT_EQ(said(), "");
}

TEST_F(SettingsFileTest, AFileItDoesNotUnderstandGivesTheDefaultsWithOneMessageAndIsNeverWritten) {
    const std::string notText = "is not a text file (binary, UTF-16 or UTF-32)";
    // The first case lacks the closing bracket of a group. The s suffix keeps the zero bytes that
    // would otherwise end the literal, and "\x7F" stands apart from "ELF" because the E would be
    // taken as another hex digit. The UTF-16 and UTF-32 texts come with and without a byte order
    // mark, and the last case has no zero byte at all, just an escape character.
    const std::pair<std::string, std::string> cases[] = {
        {"[Sound\nVolume=20\n[View]\nZoom=200\n", "is damaged"},
        {"\x7F" "ELF\x02\x01\x01\0\0\0[View]\nZoom=200\n"s, notText},
        {"\xFF\xFE" + wide("[View]\r\nZoom=200\r\n", 2), notText},
        {wide("[View]\nZoom=200\n", 2), notText},
        {"\xFF\xFE\0\0"s + wide("[View]\nZoom=200\n", 4), notText},
        {"[View]\nZoom=200\n\x1b[0m\n", notText},
    };
    for (const auto& [text, why] : cases) {
        writeText(file, text);
        messages.clear();
        auto f = open();
        EXPECT_EQ(zoomRead(f), "none") << why;
        EXPECT_FALSE(f.write(kZoom, "300"));
        // Read after the failed write, so this also checks that the write adds no second message
        // to that of the opening.
        EXPECT_EQ(said(), "[settings: P " + why + ": the defaults are used, and the file is left as it is]");
        EXPECT_EQ(readText(file), text) << why;
    }
}

TEST_F(SettingsFileTest, AFolderUnderItsNameCannotBeReadAndStaysAFolder) {
    // Makes a folder at the very name of the settings file, not just its parents.
    std::filesystem::create_directories(file);
    auto f = open();
    EXPECT_FALSE(f.write(kZoom, "300"));
    EXPECT_EQ(said(), kCannotBeRead);
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(SettingsFileTest, AFileOverSixtyFourKilobytesIsReportedAndNeitherReadNorWritten) {
    const std::string head = "[View]\nZoom=200\n; ";
    // The head is 18 bytes and the line end 1, so 65517 dashes bring the text to exactly 65536:
    // the limit itself is still accepted, and one byte more is refused.
    const std::string largest = head + std::string(frontend::kLargestSettingsFile - head.size() - 1, '-') + "\n";
    ASSERT_EQ(largest.size(), 65536u);
    writeText(file, largest);
    {
        auto f = open();
        EXPECT_EQ(zoomRead(f), "200");
        EXPECT_TRUE(f.write(kZoom, "300"));
        EXPECT_EQ(said(), "");
    }
    const std::string larger = largest + "-";
    writeText(file, larger);
    auto f = open();
    EXPECT_EQ(zoomRead(f), "none");
    EXPECT_FALSE(f.write(kZoom, "200"));
    EXPECT_EQ(said(), "[settings: P is larger than 64 KB: the defaults are used, and the file is left as it is]");
    EXPECT_EQ(readText(file), larger);
}

TEST_F(SettingsFileTest, AFifoOrALinkToADeviceUnderItsNameNeverBlocksAtTheStartOrAtAWrite) {
    const std::function<void()> hostile[] = {
        [this] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [this] { std::filesystem::create_symlink("/dev/zero", file); },
    };
    for (const auto& makeHostile : hostile) {
        // Clears the name first, since neither mkfifo nor create_symlink replaces what is there.
        // Removing a link takes the link and leaves its target alone.
        std::filesystem::remove(file);
        std::filesystem::create_directories(file.parent_path());
        makeHostile();
        // A FIFO without a writer can block whoever opens it, and /dev/zero never comes to an end.
        // The child's messages do not reach this fixture's list, so they travel inside the
        // returned string.
        const std::string atStart = inChild([&] { return openAndKeepZoom(); }, {.secondsAllowed = 10});
        EXPECT_EQ(atStart, "0" + kCannotBeRead);

        std::filesystem::remove(file);
        writeText(file, "[View]\nZoom=200\n");
        const std::string atWrite = inChild(
            [&] {
                auto f = open();
                // The file is an ordinary one at the opening and is swapped only afterwards, so it
                // is the write that meets the FIFO or the link.
                std::filesystem::remove(file);
                makeHostile();
                const bool kept = f.write(kZoom, "300");
                return std::to_string(kept) + said();
            },
            {.secondsAllowed = 10});
        EXPECT_EQ(atWrite, "0[settings: View/Zoom is not kept: cannot write P]");
        // symlink_status looks at the link itself, so a write that had put a new regular file
        // under the name would show up here.
        EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    }
}

TEST_F(SettingsFileTest, AReadOnlyFileIsReadAndLeftAsItIsWithOneMessage) {
    writeText(file, "[View]\nZoom=200\n");
    // Made read-only by its owner: kept so, though the folder would let us replace it.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    auto f = open();
    EXPECT_EQ(zoomRead(f), "200");
    EXPECT_FALSE(f.write(kZoom, "300"));
    EXPECT_EQ(said(), "[settings: View/Zoom is not kept: P is read-only]");
    EXPECT_EQ(readText(file), "[View]\nZoom=200\n");
}

TEST_F(SettingsFileTest, OnlyProblemsAreNotedForTheScreenWithoutTheTerminalsPrefix) {
    open();
    EXPECT_EQ(notes, std::vector<std::string>{}) << "a first start is no problem";
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    open().write(kZoom, "300");
    // Owner write permission has to come back before the test can put the damaged text in the
    // file.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    writeText(file, "[Sound\n");
    open();
    const std::string p = file.string();
    EXPECT_EQ(notes, (std::vector<std::string>{"Zoom in [View] is not kept: " + p + " is read-only",
                                               p + " is damaged: the defaults are used, and the file is left as it is"}));
    // One more than the notes: that the file was not found at the first start is told to the
    // terminal alone.
    EXPECT_EQ(messages.size(), 3u);
}

TEST_F(SettingsFileTest, AFullDiskLeavesTheOldFileWholeAndSaysSoOncePerFailedWrite) {
    // The text is 8019 bytes and stays so with a new zoom of three digits, so a limit of 4096
    // stops the write partway through.
    const std::string before = "; " + std::string(8000, '-') + "\n[View]\nZoom=150\n";
    writeText(file, before);
    // A file size limit makes the write fail as a full disk does.
    EXPECT_EQ(inChild([&] { return openAndKeepZoom(); }, {.fileSizeLimit = 4096}),
              "0[settings: View/Zoom is not kept: cannot write P]");
    EXPECT_EQ(readText(file), before);
    EXPECT_FALSE(temporaryLeft());

    std::filesystem::remove(file);
    // A limit of 0 stops even the first byte. Making the file and keeping the zoom are two failed
    // writes, hence two messages.
    EXPECT_EQ(inChild([&] { return openAndKeepZoom(); }, {.fileSizeLimit = 0}),
              "0[settings: P not found: the defaults are used, and cannot be written there]"
              "[settings: View/Zoom is not kept: cannot write P]");
    EXPECT_FALSE(temporaryLeft());
}

TEST_F(SettingsFileTest, AStaleTemporaryFileOfAKilledWriterIsClearedByTheNextWrite) {
    writeText(file, "[View]\nZoom=150\n");
    // A half-written text with a different zoom: had it been taken up in any way, the result below
    // would not be the old file with 300.
    writeText(file.string() + ".tmp", "[View]\nZoom=4");
    EXPECT_TRUE(open().write(kZoom, "300"));
    EXPECT_FALSE(temporaryLeft());
    EXPECT_EQ(readText(file), "[View]\nZoom=300\n");
}

TEST_F(SettingsFileTest, AWriteKeepsWhatAnotherCopyOrTheUserChangedSinceTheStart) {
    writeText(file, "[View]\nZoom=150\n");
    auto mine = open();
    writeText(file, "; added by hand\n[Keys]\nGameA=F5\n[View]\nZoom=200\n");
    // The object still holds the text with 150 from its opening. The lines added by hand survive
    // because the write starts from what is on the disk now.
    EXPECT_TRUE(mine.write(kZoom, "300"));
    EXPECT_EQ(readText(file), "; added by hand\n[Keys]\nGameA=F5\n[View]\nZoom=300\n");

    // Damaged meanwhile: left as it is.
    writeText(file, "[View\nZoom=200\n");
    EXPECT_FALSE(mine.write(kZoom, "250"));
    EXPECT_EQ(readText(file), "[View\nZoom=200\n");
    EXPECT_EQ(said(), "[settings: View/Zoom is not kept: P is damaged]");
}

TEST_F(SettingsFileTest, ALockKeptByAnotherProgramFailsTheWriteWithinASecondOrSo) {
    writeText(file, "[View]\nZoom=150\n");
    auto f = open();
    // The holder lives until the end of the test, so the lock is not released while the write
    // waits, and giving up is the only way out.
    store_testing::LockHolder holder(file);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(f.write(kZoom, "300"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(said(), "[settings: View/Zoom is not kept: P is kept locked by another program]");
    EXPECT_EQ(readText(file), "[View]\nZoom=150\n");
}

TEST(SettingsFilePath, BesideTheHighScoresInTheEnvironmentsOwnBytes) {
    // A config folder whose name is no UTF-8 (Latin-1 é): the bytes are the name.
    store_testing::TempFolder folder;
    const std::string config = (folder.path() / "caf\xe9").string();
    const auto path = frontend::userSettingsPath(config.c_str(), "/home/someone");
    EXPECT_EQ(path, store::userStorePath(config.c_str(), "/home/someone").parent_path() / "Kestrune.conf");
    std::vector<std::string> messages;
    // Opening makes the missing folders as well as the file, and the callback for the screen may
    // be left out.
    frontend::SettingsFile f(path, [&](const std::string& m) { messages.push_back(m); });
    EXPECT_TRUE(std::filesystem::is_regular_file(config + "/Quillmere/Kestrune.conf"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(config), std::string::npos) << messages[0];

    // A relative config folder is passed over in favour of .config under the home folder; with
    // neither folder given, the path is empty.
    EXPECT_EQ(frontend::userSettingsPath("relative", "/home/someone"), "/home/someone/.config/Quillmere/Kestrune.conf");
    EXPECT_EQ(frontend::userSettingsPath(nullptr, ""), "");
    messages.clear();
    frontend::SettingsFile nowhere("", [&](const std::string& m) { messages.push_back(m); });
    // An empty path was reported at the opening, so this write fails without adding a message.
    EXPECT_FALSE(nowhere.write(kZoom, "300"));
    EXPECT_EQ(messages, std::vector<std::string>{
                            "settings: no folder for the settings file (HOME unset): the defaults are used"});
}
