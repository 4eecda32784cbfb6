// SPDX-License-Identifier: GPL-3.0-or-later
// The settings the program starts with: each entry read by its schema, every
// bad one named in a message and replaced by its default, and the bindings
// of [Keys] and [Pad] bound.
#include "frontend/settings.h"

#include "frontend/remembered_place.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_translators.h"
#include "game/input.h"
#include "store_files.h"

namespace {

using frontend_testing::button;
using frontend_testing::key;

// Reads a settings text the way a start of the program does and keeps all that comes out of it:
// the values, the key and button bindings, and the messages for the terminal and the screen.
// Constructing one writes the text to a file in its own temporary folder, opens it and runs
// readSettings, which returns the values and fills the bindings passed to it. The tests then hand
// in texts with good, bad, unknown or absent entries and compare the results with the defaults.
// Each object has its own folder, so readings don't affect one another.
struct Read {
    // Must stay above file, whose initializer uses it: members are initialized in the order they
    // are declared.
    store_testing::TempFolder folder;
    std::filesystem::path file = folder.path() / "Kestrune.conf";
    std::vector<std::string> messages;
    std::vector<std::string> notes;  // for the screen
    frontend::InputBindings bindings{frontend_testing::fakeTranslators()};
    frontend::Settings settings{};

    explicit Read(const std::string& text) {
        store_testing::writeText(file, text);
        const frontend::SettingsFile f(
            file, [this](const std::string& m) { messages.push_back(m); }, [this](const std::string& m) { notes.push_back(m); });
        // The bindings are filled in place while the values are returned. The file object ends
        // with the constructor, so the tests look at results alone.
        settings = frontend::readSettings(f, bindings);
    }
    long naming(const std::string& entry) const {
        // The colons on both sides make the whole group/name match, so a message about an unknown
        // entry, worded "Jump in [Keys]", is not counted.
        return std::count_if(messages.begin(), messages.end(),
                             [&](const std::string& m) { return m.find(": " + entry + ": ") != std::string::npos; });
    }
};

}  // namespace

TEST(Settings, EntriesAreReadAndEachBadOneFallsBackWithAMessageNamingIt) {
    const std::string text =
        "; mine\n[Sound]\nVolume=loud\n[Pause]\nOnFocusLoss=true\n[View]\nZoom=250\n"
        "[Keys]\nGameA=Ctrl+X\nGameB=F5, Z\nJump=J\nReset=\n[Pad]\nTime=y\nGameA=trigger\n";
    const Read r(text);
    EXPECT_EQ(r.settings[frontend::kVolume], 100);
    EXPECT_TRUE(r.settings[frontend::kPauseOnFocusLoss]);
    EXPECT_EQ(r.settings[frontend::kZoom], 250);
    EXPECT_EQ(r.bindings.deviceKeyCode(key("A")), game::kVkGameA) << "a bad binding keeps the default";
    EXPECT_EQ(r.bindings.deviceKeyCode(key("F5")), game::kVkGameB);
    EXPECT_EQ(r.bindings.deviceKeyCode(key("Z")), game::kVkGameB);
    // A good list replaces the default instead of adding to it: once GameB is F5 and Z, the B key
    // no longer does anything of its own.
    EXPECT_EQ(r.bindings.deviceKeyCode(key("B")), game::kVkOther);
    // An empty binding counts as a bad one and does not unbind the key, so R still resets.
    EXPECT_EQ(r.bindings.deviceKeyCode(key("R")), game::kVkReset);
    EXPECT_EQ(r.bindings.deviceKeyCode(button("y")), game::kVkTime);
    EXPECT_EQ(r.bindings.deviceKeyCode(button("x")), game::kVkOther);
    EXPECT_EQ(r.bindings.deviceKeyCode(button("a")), game::kVkGameA) << "a bad binding keeps the default";
    // Four refused entries and the unknown Jump.
    ASSERT_EQ(r.messages.size(), 5u);
    for (const char* entry : {"Sound/Volume", "Keys/GameA", "Keys/Reset", "Pad/GameA"})
        EXPECT_EQ(r.naming(entry), 1) << entry;
    EXPECT_EQ(std::count(r.messages.begin(), r.messages.end(), "settings: " + r.file.string() + ": unknown entry Jump in [Keys]"), 1);
    EXPECT_EQ(store_testing::readText(r.file), text) << "reading never writes";
}

TEST(Settings, ANumberOrAFlagOutsideItsValuesFallsBackWithOneMessage) {
    struct Case {
        const char* entry;  // group/name
        const char* text;
        int value;  // read: volume, zoom, or the flag as 0 or 1
        bool bad;
    };
    // A bad number gives the default and is not moved to the nearest limit: volume -1 reads as
    // 100, not 0, and zoom 1001 as 100, not 1000. Both ends of a range are good values. A list
    // such as "40, 50" is refused as a whole, though its first item would do.
    const Case cases[] = {
        {"Sound/Volume", "0", 0, false},       {"Sound/Volume", "100", 100, false},
        {"Sound/Volume", " 40 ", 40, false},   {"Sound/Volume", "+40", 40, false},
        {"Sound/Volume", "101", 100, true},    {"Sound/Volume", "-1", 100, true},
        {"Sound/Volume", "4.5", 100, true},    {"Sound/Volume", "40, 50", 100, true},
        {"Sound/Volume", "", 100, true},       {"Sound/Volume", "99999999999", 100, true},
        {"View/Zoom", "150", 150, false},      {"View/Zoom", "400", 400, false},
        {"View/Zoom", "137", 137, false},      {"View/Zoom", "100", 100, false},
        {"View/Zoom", "1000", 1000, false},    {"View/Zoom", "99", 100, true},
        {"View/Zoom", "1001", 100, true},      {"View/Zoom", "0", 100, true},
        {"View/Zoom", "-150", 100, true},      {"View/Zoom", "137.5", 100, true},
        {"View/Zoom", "big", 100, true},       {"View/Zoom", "150 %", 100, true},
        {"View/Zoom", "", 100, true},          {"Pause/OnFocusLoss", "TRUE", 1, false},
        {"Pause/OnFocusLoss", "false", 0, false}, {"Pause/OnFocusLoss", "yes", 0, true},
    };
    for (const Case& c : cases) {
        const std::string entry = c.entry;
        const auto slash = entry.find('/');
        // Builds a file with a single entry: "View/Zoom" with "150" becomes the group line [View]
        // and then Zoom=150.
        const Read r("[" + entry.substr(0, slash) + "]\n" + entry.substr(slash + 1) + "=" + c.text + "\n");
        const int read = entry == "Sound/Volume" ? r.settings[frontend::kVolume]
                         : entry == "View/Zoom"  ? r.settings[frontend::kZoom]
                                                 : r.settings[frontend::kPauseOnFocusLoss];
        EXPECT_EQ(read, c.value) << entry << "=" << c.text;
        EXPECT_EQ(r.messages.size(), c.bad ? 1u : 0u) << entry << "=" << c.text;
        // Together with the count above, this shows that the one message is about this entry and
        // no other.
        EXPECT_EQ(r.naming(entry), c.bad ? 1 : 0) << entry << "=" << c.text;
    }
}

TEST(Settings, UnknownGroupsAndEntriesAndRefusedOnesAreNotedInPlainWordsOncePerEntry) {
    const Read r(
        "Stray=1\n[Sound]\nVolume=loud\nBass=3\n[Keys]\nJump=J\nPause=Left\n[keys]\nGameA=A\n"
        "[Window]\nTop=1\nLeft=2\n[Pad]\nReset=y\n");
    // The order is checked too, and it isn't that of the file: Volume is refused near the top of
    // the text but noted last. An unknown group is named once and its entries are not, so Top and
    // Left of [Window] go unmentioned. Group names are matched by case, which makes [keys]
    // unknown. Pause=Left is refused because the Left key already has its default binding.
    const std::vector<std::string> expected{
        "Kestrune.conf: unknown entry Stray before any group",
        "Kestrune.conf: unknown entry Bass in [Sound]",
        "Kestrune.conf: unknown group [keys]",
        "Kestrune.conf: unknown group [Window]",
        "Kestrune.conf: unknown entry Jump in [Keys]",
        "Kestrune.conf: Pause in [Keys] is not used (Left is bound to Left already): its default stays",
        "Kestrune.conf: Volume in [Sound] is not used (not a whole number from 0 to 100): its default stays",
    };
    EXPECT_EQ(r.notes, expected) << "[Pad] Reset names a device key: known, though no button is its default";
    EXPECT_EQ(r.messages.size(), r.notes.size()) << "the terminal hears each too";
    EXPECT_EQ(std::count(r.messages.begin(), r.messages.end(),
                         "settings: " + r.file.string() + ": unknown entry Jump in [Keys]"),
              1)
        << "the terminal in the note's words";
}

TEST(Settings, ThousandsOfUnknownEntriesAreNamedOnlyFirstAndThenCounted) {
    std::string text = "[View]\nZoom=150\n";
    // With both loops and the groups the text comes to about 46 KB. Much higher counts would pass
    // the 64 KB limit, and the file would be refused before any entry was looked at.
    for (int i = 0; i < 3000; ++i) text += "x" + std::to_string(i) + "=1\n";
    text += "[Keys]\n";
    for (int i = 0; i < 3000; ++i) text += "k" + std::to_string(i) + "=J\n";
    for (int i = 0; i < 100; ++i) text += "[g" + std::to_string(i) + "]\n";
    const Read r(text);
    // There are 3000 + 3000 unknown entries; five are named, which leaves 5995. The five names are
    // used up by then, so all 100 groups are just counted.
    const std::vector<std::string> expected{
        "Kestrune.conf: unknown entry x0 in [View]", "Kestrune.conf: unknown entry x1 in [View]",
        "Kestrune.conf: unknown entry x2 in [View]", "Kestrune.conf: unknown entry x3 in [View]",
        "Kestrune.conf: unknown entry x4 in [View]",
        "Kestrune.conf: and 5995 more unknown entries and 100 more unknown groups",
    };
    EXPECT_EQ(r.notes, expected);
    EXPECT_EQ(r.messages.size(), expected.size()) << "the terminal is told the same";
    EXPECT_EQ(r.settings[frontend::kZoom], 150) << "the known entry among them is read";
}

TEST(Settings, TheWindowsPlaceIsTakenOnlyWhenBothItsEntriesAreGood) {
    struct Case {
        const char* file;
        std::optional<std::pair<int, int>> place;
        std::size_t messages;
    };
    // A missing half is silent, while a bad one is reported. Either way there is no place at all,
    // so a good Left is never paired with a made-up Top. Negative positions are good values.
    const Case cases[] = {
        {"[View]\nLeft=-40\nTop=1200\n", std::pair{-40, 1200}, 0},
        {"[View]\nZoom=150\n", std::nullopt, 0},
        {"[View]\nLeft=40\n", std::nullopt, 0},
        {"[View]\nLeft=40\nTop=high\n", std::nullopt, 1},
        {"[View]\nLeft=99999999\nTop=3\n", std::nullopt, 1},
    };
    for (const Case& c : cases) {
        const Read r(c.file);
        EXPECT_EQ(r.settings.place(), c.place) << c.file;
        EXPECT_EQ(r.messages.size(), c.messages) << c.file;
    }
}

TEST(Settings, APlaceKeptIsTheOneReadAtTheNextStart) {
    Read r("[View]\nZoom=150\n");
    {
        // A second file object on the same path, as keepPlace needs one to write through and Read
        // keeps none. Its messages are dropped.
        frontend::SettingsFile options(r.file, [](const std::string&) {});
        frontend::keepPlace(options, -40, 1200);
    }
    // The new Read copies the kept text into a folder of its own, so the place can come from
    // nowhere but that text.
    EXPECT_EQ(Read(store_testing::readText(r.file)).settings.place(), std::pair(-40, 1200));
}

TEST(Settings, TheOptionsMenusChoicesAreReadBackAndAbsentTheyAreOff) {
    const Read chosen("[Sound]\nMuted=true\n[View]\nFullScreen=true\nAlwaysOnTop=TRUE\n");
    EXPECT_TRUE(chosen.settings[frontend::kMuted] && chosen.settings[frontend::kFullScreen] && chosen.settings[frontend::kAlwaysOnTop]);
    // No message also means that these entries are known ones, though a new file doesn't list
    // them.
    EXPECT_TRUE(chosen.messages.empty());
    const Read none("[View]\nZoom=100\n");
    EXPECT_FALSE(none.settings[frontend::kMuted] || none.settings[frontend::kFullScreen] || none.settings[frontend::kAlwaysOnTop]);
}
