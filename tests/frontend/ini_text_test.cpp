// SPDX-License-Identifier: GPL-3.0-or-later
// The INI text: read as Qt's reader read our entries, refused when it is no
// text or damaged, and edited one entry at a time with every other byte kept,
// the entry edited being the one read.
#include "frontend/ini_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using frontend::IniText;
using namespace std::string_literals;
using Items = std::optional<std::vector<std::string>>;

std::string shown(const Items& items) {
    if (!items) return "absent";
    std::string out;
    for (const auto& item : *items) out += "<" + item + ">";
    return out;
}

// A zoom of 300 written into each file: the text it gives, which reads 300 back.
struct ZoomEdit {
    const char* before;
    const char* after;
};
template <std::size_t N>
void expectZoomEdits(const ZoomEdit (&cases)[N]) {
    for (const ZoomEdit& c : cases) {
        const std::string after = IniText(c.before).withEntry("View", "Zoom", "300");
        EXPECT_EQ(after, c.after) << c.before;
        EXPECT_EQ(shown(IniText(after).items("View", "Zoom")), "<300>") << c.before;
    }
}

}  // namespace

TEST(IniText, EntriesAreReadAsQtsReaderReadThem) {
    struct Case {
        const char* text;
        const char* read;  // View/Zoom's items
    };
    const Case cases[] = {
        {"[View]\nZoom=150\n", "<150>"},
        {"[View]\nZoom = 150 ; bigger on the laptop\n", "<150>"},
        {"[View]\nZoom=150 # not a comment here\n", "<150 # not a comment here>"},
        {" [ View ] and the rest\n\tZoom\t=\t150\t", "<150>"},
        {"[View]\r\nZoom=150\r\n", "<150>"},
        {"[View]\rZoom=150\r", "<150>"},
        {"\xEF\xBB\xBF[View]\nZoom=150\n", "<150>"},
        {"[View]\n; Zoom=100\n# Zoom=100\n  ;Zoom=100\nnot an entry\nZoom=150\n", "<150>"},
        {"[View]\nZoom=Return, Enter,Space\n", "<Return><Enter><Space>"},
        {"[View]\nZoom=\" x \", \"y,z\"  \n", "< x ><y,z>"},
        {"[View]\nZoom=\"a;b\"\n", "<a;b>"},
        {"[View]\nZoom=\n", ""},
        {"[View]\nZoom=F5,\n", "<F5><>"},
        // The last entry counts, and a group may come back.
        {"[View]\nZoom=150\nZoom=200\n", "<200>"},
        {"[View]\nZoom=150\n[Sound]\nVolume=1\n[View]\nZoom=250\n[View]\nOther=1\n", "<250>"},
        // Names are matched exactly.
        {"Zoom=150\n[View]\n", "absent"},
        {"[view]\nZoom=150\n", "absent"},
        {"[View]\nzoom=150\nZoo=1\n=150\n", "absent"},
        {"[Keys]\nZoom=150\n", "absent"},
    };
    for (const Case& c : cases) {
        const IniText ini(c.text);
        EXPECT_EQ(ini.status(), IniText::Status::Read) << c.text;
        EXPECT_EQ(shown(ini.items("View", "Zoom")), c.read) << c.text;
    }
}

TEST(IniText, GroupsAndTheirEntriesAreListedOnceInTheOrderTheyFirstAppear) {
    const IniText ini("[Keys]\nGameB=F5\nGameA=Z\n[Pad]\nTime=y\n[Keys]\nGameB=F6\nJump=J\n");
    EXPECT_EQ(ini.groups(), (std::vector<std::string>{"Keys", "Pad"}));
    EXPECT_EQ(ini.names("Keys"), (std::vector<std::string>{"GameB", "GameA", "Jump"}));
    EXPECT_EQ(shown(ini.items("Keys", "GameB")), "<F6>");
}

TEST(IniText, BinaryOrUtf16OrUtf32TextIsNoTextAndAnOpenHeaderIsDamage) {
    using S = IniText::Status;
    const std::pair<std::string, S> cases[] = {
        {"[View]\nZoom=1\0\n"s, S::NotText},
        {"[View]\nZoom=\x01\n", S::NotText},
        {"[View]\n\x1b[1mZoom=1\n", S::NotText},
        {"[View]\nZoom=1\x7F\n", S::NotText},
        {"\xFF\xFE\x2D\x4E", S::NotText},  // UTF-16 with its byte order mark, no NUL
        {"\xFE\xFF\x4E\x2D", S::NotText},
        {"[\0V\0i\0e\0w\0]\0"s, S::NotText},
        {"\0\0\xFE\xFF"s, S::NotText},
        {"[Sound\nVolume=20\n", S::Damaged},
        {"[View]\nZoom=1\n  [\n", S::Damaged},
        {"[View ; the view]\nZoom=1\n", S::Damaged},  // a `;` ends the line's text
        // Single-byte and UTF-8 text, tabs and every line end are text.
        {"; caf\xe9 cr\xe8me\r\n[View]\tx\rZoom=1\n", S::Read},
        {"\xEF\xBB\xBF; \xC3\xA9t\xC3\xA9\n", S::Read},
        {"", S::Read},
    };
    for (const auto& [text, status] : cases) EXPECT_EQ(IniText(text).status(), status) << text;
}

TEST(IniText, AnEditChangesOneValueOrAddsOneLineAndKeepsEveryOtherByte) {
    const ZoomEdit cases[] = {
        {"", "[View]\nZoom=300\n"},
        {"\xEF\xBB\xBF", "\xEF\xBB\xBF[View]\nZoom=300\n"},
        {"[Sound]\nVolume=20", "[Sound]\nVolume=20\n\n[View]\nZoom=300\n"},
        {"[Sound]\nVolume=20\n\n", "[Sound]\nVolume=20\n\n[View]\nZoom=300\n"},
        {"[View]", "[View]\nZoom=300\n"},
        {"[View]\nZoom = 150\n[Sound]\nVolume=20\n", "[View]\nZoom = 300\n[Sound]\nVolume=20\n"},
        {"[View]\nZoom=150 ; bigger on the laptop\n", "[View]\nZoom=300 ; bigger on the laptop\n"},
        {"[View]\nZoom=\"150\"\n", "[View]\nZoom=300\n"},
        {"[View]\nZoom=\n", "[View]\nZoom=300\n"},
        {"[View]\n; Zoom=150\nOther=1\n\n[Sound]\n", "[View]\n; Zoom=150\nOther=1\nZoom=300\n\n[Sound]\n"},
        {"[View]\nOther=1\n; the sound:\n[Sound]\n", "[View]\nOther=1\nZoom=300\n; the sound:\n[Sound]\n"},
        {"[Keys]\nZoom=F9\n[View]\n", "[Keys]\nZoom=F9\n[View]\nZoom=300\n"},
        // Each line keeps its own line end; an added line takes the file's.
        {"; caf\xe9\r\n[View]\r\nZoom=150\r\n", "; caf\xe9\r\n[View]\r\nZoom=300\r\n"},
        {"[Sound]\r\nVolume=20\n[View]\nZoom=150\r\n", "[Sound]\r\nVolume=20\n[View]\nZoom=300\r\n"},
        {"[Sound]\r\nVolume=20\r\n", "[Sound]\r\nVolume=20\r\n\r\n[View]\r\nZoom=300\r\n"},
        {"[View]\rOther=1", "[View]\rOther=1\rZoom=300\r"},
        {"\xEF\xBB\xBF[View]\nZoom=150\n", "\xEF\xBB\xBF[View]\nZoom=300\n"},
    };
    expectZoomEdits(cases);
}

// Two Zoom lines, or [View] twice: the reader took the last and the editor
// changed the first, so the zoom chosen was lost at the next start.
TEST(IniText, TheEntryEditedIsTheOneRead) {
    const ZoomEdit cases[] = {
        {"[View]\nZoom=150\nZoom=200\n", "[View]\nZoom=150\nZoom=300\n"},
        {"[View]\nZoom=150\n[Sound]\nVolume=5\n[View]\nZoom=200\n", "[View]\nZoom=150\n[Sound]\nVolume=5\n[View]\nZoom=300\n"},
        {"[View]\nZoom=150\n[View]\nOther=1\n", "[View]\nZoom=300\n[View]\nOther=1\n"},
        {"[View]\nOther=1\n[Sound]\n[View]\nThird=1\n[Keys]\n", "[View]\nOther=1\n[Sound]\n[View]\nThird=1\nZoom=300\n[Keys]\n"},
    };
    expectZoomEdits(cases);
}

// Keys... takes an entry out when it is back at its defaults: every line of
// it, or an earlier one would count again; every other byte stays.
TEST(IniText, AnEntryTakenOutGoesWithEveryLineOfIt) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[Keys]\nLeft=J\nRight=K\n", "[Keys]\nRight=K\n"},
        {"[Keys]\r\nLeft=J\r\n", "[Keys]\r\n"},
        {"[Keys]\nLeft=J\nLeft=H\n[View]\nLeft=4\n[Keys]\nLeft=G", "[Keys]\n[View]\nLeft=4\n[Keys]\n"},
        {"[Keys]\n; Left=J\nRight=K\n", "[Keys]\n; Left=J\nRight=K\n"},
        {"[View]\nLeft=4\n", "[View]\nLeft=4\n"},
        {"", ""},
    };
    for (const auto& [text, without] : cases) EXPECT_EQ(IniText(std::string(text)).withoutEntry("Keys", "Left"), without) << text;
}
