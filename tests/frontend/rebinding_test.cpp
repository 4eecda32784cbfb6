// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/rebinding.h"

#include <gtest/gtest.h>

#include "tests/frontend/fake_translators.h"

namespace {

using frontend::InputSource;
using frontend::IniText;
using frontend::Rebinding;
using frontend_testing::button;
using frontend_testing::fakeTranslators;
using frontend_testing::key;

constexpr auto Key = InputSource::Key;
constexpr auto Pad = InputSource::PadButton;

TEST(Rebinding, AConflictIsNamedAsTheSettingsFileNamesItAndChangesNothing) {
    Rebinding keys(fakeTranslators(), IniText("[Keys]\nPause=Z\n"));
    const struct {
        const char* action;
        InputSource source;
        const char* input;
        const char* why;
    } cases[] = {
        {"Left", Key, "A", "A is bound to GameA already"},
        {"Left", Key, "Z", "Z is bound to Pause already"},  // by an entry
        {"Left", Key, "F1", "F1 is the window's own key"},
        {"Left", Key, "Escape", "Escape is the window's own key"},
        {"Left", Key, "F99", "not a key: F99"},
        {"GameA", Pad, "b", "b is bound to GameB already"},
        {"About", Key, "F5", "no such key: About"},
        {"Left", Key, "Left", ""},  // its own
        {"Left", Key, "F5", ""},
        {"Pause", Key, "P", ""},  // a default the entry gave up
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keys.whyNot(c.action, c.source, c.input), c.why) << c.action << " " << c.input;
        EXPECT_EQ(keys.keep(c.action, c.source, c.input), c.why) << c.action << " " << c.input;
    }
    // Only the inputs free to take were kept.
    EXPECT_EQ(keys.bindings().actionOf(key("A"))->name, "GameA");
    EXPECT_EQ(keys.bindings().actionOf(key("F5"))->name, "Left");
    EXPECT_EQ(keys.bindings().actionOf(key("Z")), nullptr);
}

TEST(Rebinding, AKeptInputWorksAtOnceAndOnlyTheChangedEntriesAreWritten) {
    Rebinding keys(fakeTranslators(), IniText("[Sound]\nVolume=50\n[Keys]\nTime=Z\n"));
    EXPECT_EQ(keys.keep("Left", Key, "F5"), "");
    EXPECT_EQ(keys.keep("GameA", Pad, "y"), "");
    EXPECT_EQ(keys.bindings().actionOf(key("F5"))->name, "Left");
    EXPECT_EQ(keys.bindings().actionOf(key("Left")), nullptr);
    EXPECT_EQ(keys.bindings().actionOf(button("y"))->name, "GameA");
    // The other source stays.
    EXPECT_EQ(keys.bindings().actionOf(key("A"))->name, "GameA");
    using Change = Rebinding::Change;
    EXPECT_EQ(keys.takeChanges(), (std::vector<Change>{{"Keys", "Left", "F5"}, {"Pad", "GameA", "y"}}));
    EXPECT_TRUE(keys.takeChanges().empty());
    // Back at the defaults, the entry says them as a new file does.
    EXPECT_EQ(keys.keep("Left", Key, "Left"), "");
    EXPECT_EQ(keys.takeChanges(), (std::vector<Change>{{"Keys", "Left", "Left"}}));
    EXPECT_EQ(keys.text(), "[Sound]\nVolume=50\n[Keys]\nTime=Z\nLeft=Left\n\n[Pad]\nGameA=y\n");
}

// An entry a new file has is written back with its defaults; one a new
// file lacks goes (the window's commands, a pad button of a key with none).
TEST(Rebinding, RestoringTheDefaultsLeavesTheBindingEntriesAsANewFileHasThemAndNothingElse) {
    Rebinding keys(fakeTranslators(), IniText("[Keys]\nTime=Z\nJump=Q\nScreenshot=F9\n[Pad]\nReset=back\n[View]\nZoom=200\n"));
    EXPECT_EQ(keys.bindings().actionOf(key("F9"))->name, "Screenshot");
    keys.restoreDefaults();
    EXPECT_EQ(keys.bindings().actionOf(key("F12"))->name, "Screenshot");
    EXPECT_EQ(keys.bindings().actionOf(key("T"))->name, "Time");
    EXPECT_EQ(keys.bindings().actionOf(button("back")), nullptr);
    using Change = Rebinding::Change;
    EXPECT_EQ(keys.takeChanges(), (std::vector<Change>{{"Keys", "Time", "T"},
                                                       {"Keys", "Screenshot", std::nullopt},
                                                       {"Pad", "Reset", std::nullopt}}));
    // An entry for no action is the user's own, not Keys...'s.
    EXPECT_EQ(keys.text(), "[Keys]\nTime=T\nJump=Q\n[Pad]\n[View]\nZoom=200\n");
}

TEST(Rebinding, OnlyTheActionsTheShellCarriesOutAreOffered) {
    auto page = fakeTranslators();
    page.commands = {frontend::Command::About};
    Rebinding keys(page, IniText());
    std::vector<std::string_view> names;
    for (const frontend::Action* a : keys.actions()) names.push_back(a->name);
    EXPECT_EQ(names, (std::vector<std::string_view>{"Left", "Right", "GameA", "GameB", "Time", "Reset", "Play", "Pause", "Mute"}));
}

// Every shell's Keys... says the same while an action awaits its input.
TEST(Rebinding, SaysWhatTheAwaitedInputIsAndWhyItCannotBeKept) {
    EXPECT_EQ(Rebinding::awaiting("GameB"), "Press the new key or pad button for GameB; Esc cancels.");
    EXPECT_EQ(Rebinding::awaiting("GameB", "J"), "GameB: J. Keep it, or press another.");
    EXPECT_EQ(Rebinding::awaiting("GameB", "pad x", "x is bound to Time already"),
              "GameB: pad x cannot be kept: x is bound to Time already. Press another.");
}

}  // namespace
