// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/reg_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using store::regfile::findValue;
using store::regfile::setString;
using store::regfile::Value;

// Tests the registry export format on strings alone, without files. findValue looks up a value and
// gives its type and raw bytes; setString returns a new text with one string value set. The
// reading tests go from well-formed data to damaged data, then to which lines belong to a key. The
// writing tests compare whole texts, so that a stray change anywhere shows. fileWith and valueOf
// supply a minimal file around the lines and the lookup in it.
constexpr const char* kKey = "Software\\Quillmere\\Kestrune";
// Must name the same path as kKey, which leaves out the root: findValue and setString work under
// HKEY_CURRENT_USER.
const std::string kKeyLine = "[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]";

std::string fileWith(const std::string& lines) { return "REGEDIT4\n\n" + kKeyLine + "\n" + lines + "\n"; }

std::optional<Value> valueOf(const std::string& text, const char* name = "HiScoreA") {
    return findValue(text, kKey, name);
}

TEST(RegFileRead, EveryExportFormGivesItsTypeAndBytes) {
    using namespace std::string_literals;
    struct Case {
        std::string line;
        Value value;
    };
    // Text values carry a closing zero byte, so the empty text is one byte long while an empty hex
    // value has none. A dword comes out low byte first: 0000002a gives 2a 00 00 00. The number in
    // hex(...) is itself hexadecimal and becomes the type, as b does here. The s suffix keeps the
    // zero bytes in the expected data.
    const Case cases[] = {
        {R"("HiScoreA"="121")", {store::regfile::kSz, "121\0"s}},
        {R"("HiScoreA"="")", {store::regfile::kSz, "\0"s}},
        {R"("HiScoreA"="a\\b\"c")", {store::regfile::kSz, "a\\b\"c\0"s}},
        {R"("HiScoreA"=dword:0000002a)", {store::regfile::kDword, "\x2a\0\0\0"s}},
        {R"("HiScoreA"=dword:FFFFFFFF)", {store::regfile::kDword, "\xff\xff\xff\xff"s}},
        {R"("HiScoreA"=hex:01,ff)", {store::regfile::kBinary, "\x01\xff"s}},
        {R"("HiScoreA"=hex:)", {store::regfile::kBinary, ""s}},
        {R"("HiScoreA"=hex(2):34,32,00)", {store::regfile::kExpandSz, "42\0"s}},
        {R"("HiScoreA"=hex(7):41,00,00)", {store::regfile::kMultiSz, "A\0\0"s}},
        {R"("HiScoreA"=hex(b):2a,00,00,00,00,00,00,00)", {0xb, "\x2a\0\0\0\0\0\0\0"s}},
        {R"("HiScoreA"=hex(0):)", {store::regfile::kNone, ""s}},
        // Long hex data is wrapped with a backslash at the end of the line.
        {"\"HiScoreA\"=hex(2):34,\\\n  32,\\\n  00", {store::regfile::kExpandSz, "42\0"s}},
        {"\"HiScoreA\"=hex:01,\\\r\n  02\r", {store::regfile::kBinary, "\x01\x02"s}},
        {"  \"HiScoreA\" = \"7\"  ", {store::regfile::kSz, "7\0"s}},
    };
    for (const auto& c : cases) {
        const auto v = valueOf(fileWith(c.line));
        // Stops the test here, because v must not be dereferenced when it is empty.
        ASSERT_TRUE(v.has_value()) << c.line;
        EXPECT_EQ(*v, c.value) << c.line;
    }
}

TEST(RegFileRead, DataThatCannotBeUnderstoodCountsAsAbsent) {
    // Many of these miss a good form by one step: nine digits where a dword has at most eight, a
    // comma with no byte after it, three digits for a two-digit byte, a name without its quotes.
    const char* lines[] = {
        R"("HiScoreA"="121)",          // cut off
        R"("HiScoreA"="1\n2")",        // an escape exports never write
        R"("HiScoreA"="1" 2)",
        R"("HiScoreA"=121)",
        R"("HiScoreA"=-)",
        R"("HiScoreA"=dword:123456789)",
        R"("HiScoreA"=dword:)",
        R"("HiScoreA"=dword:2g)",
        R"("HiScoreA"=hex:01,)",
        R"("HiScoreA"=hex:01,,02)",
        R"("HiScoreA"=hex:123)",
        R"("HiScoreA"=hex(zz):00)",
        R"("HiScoreA"=hex(2)34)",
        "\"HiScoreA\"=hex:01,\\x\n  02",
        R"("HiScoreA" "121")",
        R"(HiScoreA="121")",
    };
    for (const char* line : lines) EXPECT_FALSE(valueOf(fileWith(line)).has_value()) << line;
}

TEST(RegFileRead, OnlyTheKeysOwnLinesCountAndTheLastLineWins) {
    // The values 1 to 7 tell which line was read. Both 3 and 6 stand under the key, whose name
    // matches in any case, and the later one wins; 7 comes later still but lies under another
    // root.
    const std::string text =
        "REGEDIT4\n"
        "\"HiScoreA\"=\"1\"\n"  // before any key
        "[HKEY_CURRENT_USER\\Software\\Quillmere]\n"
        "\"HiScoreA\"=\"2\"\n"
        "[hkey_current_user\\software\\quillmere\\kestrune]\n"
        "\"hiscorea\"=\"3\"\n"
        "[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune\\Sub]\n"
        "\"HiScoreA\"=\"4\"\n"
        "[-HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]\n"
        "\"HiScoreA\"=\"5\"\n"
        "[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]  \n"
        "\"HISCOREA\"=\"6\"\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Quillmere\\Kestrune]\n"
        "\"HiScoreA\"=\"7\"\n";
    EXPECT_EQ(store::regfile::textOf(*valueOf(text, "HiscoreA")), "6");
    EXPECT_EQ(store::regfile::textOf(*findValue(text, "Software\\Quillmere\\Kestrune\\Sub", "hiscorea")), "4");
    EXPECT_FALSE(valueOf("\"HiScoreA\"=\"1\"\n").has_value()) << "no key line";
}

TEST(RegFileRead, AValueCutOffAfterItsBackslashLeavesTheNextLinesAlone) {
    // The backslash promises more hex data, but the next line is a value of its own and must be
    // read as one.
    EXPECT_EQ(valueOf(fileWith("\"HiScoreB\"=hex:01,\\\n\"HiScoreA\"=\"9\"")),
              (Value{store::regfile::kSz, std::string("9\0", 2)}));
    // Here a key line follows the backslash. Were it swallowed as hex data, the 8 would belong to
    // no key.
    const auto text = "REGEDIT4\n" + kKeyLine + "\n\"X\"=hex:01,\\\n" + kKeyLine + "\n\"HiScoreA\"=\"8\"\n";
    EXPECT_EQ(store::regfile::textOf(*valueOf(text)), "8");
    EXPECT_FALSE(valueOf(fileWith("\"HiScoreA\"=hex:01,\\")).has_value()) << "cut off at the end of the file";
}

TEST(RegFileRead, GarbageAroundTheKeyDoesNotHideItsValues) {
    // The fixed seed gives the same garbage on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string garbage;
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>(random() & 0xFF);
    const std::string longLine(1 << 20, 'x');
    // The long line of 1048576 characters stands both ahead of the key and inside its section, and
    // the garbage at both ends of the text.
    const auto text = garbage + "\n" + longLine + "\n" + fileWith("\"HiScoreA\"=\"5\"\n" + longLine) + garbage;
    EXPECT_EQ(store::regfile::textOf(*valueOf(text)), "5");
    EXPECT_FALSE(valueOf(garbage).has_value());
}

TEST(RegFileRead, AFileInAnotherEncodingHoldsNoValues) {
    // UTF-16, as newer exports are written: readable values would need a
    // decoder this format does not have; they count as absent.
    std::string utf16 = "\xff\xfe";
    // The braces make a string of two characters, the letter and a zero byte, which is UTF-16 in
    // little-endian order.
    for (const char c : fileWith("\"HiScoreA\"=\"5\"")) utf16 += std::string{c, '\0'};
    EXPECT_FALSE(valueOf(utf16).has_value());
    // The write cannot recognise the key either, so it adds a section in plain bytes, and that one
    // is found.
    EXPECT_EQ(store::regfile::textOf(*valueOf(setString(utf16, kKey, "HiScoreA", "6"))), "6");
}

TEST(RegFileWrite, OnlyTheValuesLineChangesAndEveryOtherByteStays) {
    const std::string before =
        "REGEDIT4\r\n"
        "\r\n"
        "; kept by hand\r\n"
        "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
        "\"HiScoreA\"=\"999\"\r\n"
        "\r\n" +
        kKeyLine +
        "\r\n"
        "\"HiScoreB\"=\"45\"\r\n"
        "what is this\r\n"
        "\"hiscorea\"=hex(2):31,\\\r\n"
        "  32,30,00\r\n"
        "\"Extra\"=dword:00000001\r\n"
        "\r\n";
    // The old value is 120, written as the bytes 31,32,30,00 over two lines. Both lines give way
    // to one, with CRLF at its end like the rest, and the 999 of the same name under the other key
    // stays.
    const std::string after =
        "REGEDIT4\r\n"
        "\r\n"
        "; kept by hand\r\n"
        "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
        "\"HiScoreA\"=\"999\"\r\n"
        "\r\n" +
        kKeyLine +
        "\r\n"
        "\"HiScoreB\"=\"45\"\r\n"
        "what is this\r\n"
        "\"hiscorea\"=\"121\"\r\n"  // the stored name keeps its case
        "\"Extra\"=dword:00000001\r\n"
        "\r\n";
    EXPECT_EQ(setString(before, kKey, "HiScoreA", "121"), after);
}

TEST(RegFileWrite, ANewValueJoinsTheKeysSectionWithItsNameAsWritten) {
    const std::string before = fileWith("\"HiScoreB\"=\"45\"\n") + "[HKEY_CURRENT_USER\\Software\\Other]\n";
    // The new line goes after the last value and before the blank line that parts the two
    // sections.
    const std::string after = fileWith("\"HiScoreB\"=\"45\"\n\"HiScoreA\"=\"121\"\n") +
                              "[HKEY_CURRENT_USER\\Software\\Other]\n";
    EXPECT_EQ(setString(before, kKey, "HiScoreA", "121"), after);
}

TEST(RegFileWrite, AFileWithoutTheKeyKeepsItsTextAndGainsTheKey) {
    EXPECT_EQ(setString("", kKey, "HiScoreA", "121"),
              "REGEDIT4\n\n" + kKeyLine + "\n\"HiScoreA\"=\"121\"\n\n");
    // A text that is not empty gets no REGEDIT4 header. Its open last line is ended first, then a
    // blank line sets the key apart.
    EXPECT_EQ(setString("\x01garbage", kKey, "HiScoreB", "7"),
              "\x01garbage\n\n" + kKeyLine + "\n\"HiScoreB\"=\"7\"\n");
    EXPECT_EQ(setString("REGEDIT4\n" + kKeyLine, kKey, "HiScoreB", "7"),
              "REGEDIT4\n" + kKeyLine + "\n\"HiScoreB\"=\"7\"\n");
}

TEST(RegFileWrite, ALastLineWithoutALineBreakGetsOneBeforeTheNewValue) {
    // A carriage return alone at the end is no line break.
    for (const char* end : {"", "\r"}) {
        const std::string before = "REGEDIT4\r\n" + kKeyLine + "\r\n\"HiScoreB\"=\"45\"" + end;
        // The added breaks are plain line feeds although the file uses CRLF, since the last line
        // has no whole break to copy. After a lone carriage return the first of them completes a
        // CRLF.
        EXPECT_EQ(setString(before, kKey, "HiScoreA", "121"), before + "\n\"HiScoreA\"=\"121\"\n");
    }
}

TEST(RegFileWrite, NamesAndTextsWithQuotesAndBackslashesComeBackAsWritten) {
    const std::string name = "a\"b\\c";
    const std::string text = "x\\\"y";
    // The second call must find the escaped name that the first one wrote, or it would add a
    // second line.
    const auto file = setString(setString("", kKey, name, "old"), kKey, name, text);
    const auto v = findValue(file, kKey, name);
    ASSERT_TRUE(v.has_value()) << file;
    EXPECT_EQ(store::regfile::textOf(*v), text);
    // Equal to a file written once, so the old value has left nothing behind.
    EXPECT_EQ(file, setString("", kKey, name, text));
}

}  // namespace
