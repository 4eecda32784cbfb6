// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of input bindings: the defaults of both sources through the
// edges' translators, a binding that replaces one source's inputs of one
// device key, bad bindings that change nothing, and entries refused for
// taking the window's keys or another device key's input.
#include "frontend/input_bindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_translators.h"
#include "game/input.h"

namespace {

using frontend::InputBindings;
using frontend::InputSource;
using frontend_testing::button;
using frontend_testing::fakeTranslators;
using frontend_testing::key;

}  // namespace

// Names go through the fake translators to an Input, and deviceKeyCode turns that into the
// device's key code. Several inputs may share a code: Return, Enter and Space give kVkReturn. An
// input bound to nothing, such as F5 or the pad's y, gives kVkOther rather than an error.
TEST(InputBindings, TheDefaultsOfBothSourcesWorkTheirDeviceKeysAndNothingElseWorksAny) {
    const InputBindings bindings(fakeTranslators());
    const std::pair<frontend::Input, int> table[] = {
        {key("Left"), game::kVkLeft},        {key("Right"), game::kVkRight},     {key("A"), game::kVkGameA},
        {key("B"), game::kVkGameB},          {key("T"), game::kVkTime},          {key("R"), game::kVkReset},
        {key("Return"), game::kVkReturn},    {key("Enter"), game::kVkReturn},    {key("Space"), game::kVkReturn},
        {key("P"), game::kVkPause},          {key("Pause"), game::kVkPause},     {key("M"), game::kVkMute},
        {button("dpleft"), game::kVkLeft},   {button("dpright"), game::kVkRight}, {button("a"), game::kVkGameA},
        {button("b"), game::kVkGameB},       {button("x"), game::kVkTime},       {button("start"), game::kVkPause},
        {key("F5"), game::kVkOther},         {button("y"), game::kVkOther},      {button("back"), game::kVkOther},
        {{InputSource::Key, 999}, game::kVkOther},
    };
    for (const auto& [input, code] : table)
        EXPECT_EQ(bindings.deviceKeyCode(input), code) << static_cast<int>(input.source) << " " << input.code;
}

// An empty string from bind means the names were understood. The list given takes the place of the
// whole default list for that device key and source, so A stops working once F5 and Z are given,
// while the pad's a, being of the other source, goes on giving kVkGameA.
TEST(InputBindings, ABindingReplacesOnlyItsSourcesInputsOfItsDeviceKey) {
    InputBindings bindings(fakeTranslators());
    EXPECT_EQ(bindings.bind("GameA", InputSource::Key, std::vector<std::string>{"F5", "Z"}), "");
    EXPECT_EQ(bindings.deviceKeyCode(key("F5")), game::kVkGameA);
    EXPECT_EQ(bindings.deviceKeyCode(key("Z")), game::kVkGameA);
    EXPECT_EQ(bindings.deviceKeyCode(key("A")), game::kVkOther);
    EXPECT_EQ(bindings.deviceKeyCode(button("a")), game::kVkGameA) << "the pad's binding stays";

    // A device key without a default button may have one.
    EXPECT_EQ(bindings.bind("Reset", InputSource::PadButton, std::vector<std::string>{"y"}), "");
    EXPECT_EQ(bindings.deviceKeyCode(button("y")), game::kVkReset);
    EXPECT_EQ(bindings.deviceKeyCode(key("R")), game::kVkReset);
}

// The full list has to be read before anything changes. In the case {Z, Nonsense} the first name
// is good and the second is not, so Z has to stay at kVkOther and P at kVkPause. An empty list is
// an error too, not a way to unbind.
TEST(InputBindings, ABadBindingChangesNothingAndSaysWhatIsWrong) {
    struct Case {
        const char* deviceKey;
        InputSource source;
        std::vector<std::string> names;
        const char* error;
    };
    // About is refused with the same words as the unknown Jump although it is an action of the
    // table, since its key is not open to rebinding.
    const Case cases[] = {
        {"Pause", InputSource::Key, {"Ctrl+Nonsense"}, "Pause: not a key: Ctrl+Nonsense"},
        {"About", InputSource::Key, {"F9"}, "no such key: About"},
        {"Pause", InputSource::Key, {"Z", "Nonsense"}, "Pause: not a key: Nonsense"},
        {"Pause", InputSource::Key, {}, "Pause: no key"},
        {"Jump", InputSource::Key, {"J"}, "no such key: Jump"},
        {"GameA", InputSource::PadButton, {"trigger"}, "GameA: not a pad button: trigger"},
        {"GameA", InputSource::PadButton, {}, "GameA: no button"},
        {"Jump", InputSource::PadButton, {"a"}, "no such key: Jump"},
    };
    for (const Case& c : cases) {
        InputBindings bindings(fakeTranslators());
        EXPECT_EQ(bindings.bind(c.deviceKey, c.source, c.names), c.error);
        // The same three lookups serve each case: P and a are defaults that a bad entry could have
        // replaced, and Z is a key that a half-applied list would have bound.
        EXPECT_EQ(bindings.deviceKeyCode(key("P")), game::kVkPause) << c.error;
        EXPECT_EQ(bindings.deviceKeyCode(key("Z")), game::kVkOther) << c.error;
        EXPECT_EQ(bindings.deviceKeyCode(button("a")), game::kVkGameA) << c.error;
    }
}

// Conflicts are judged over the entries together, not as bind takes them. bind answers "" for
// names it can read, and refused() then lists the entries that lost, in the table's order. A
// refused entry is dropped whole, so Z in {Z, Left} stays unbound, and its device key goes back to
// its defaults.
TEST(InputBindings, AnEntryTakingAWindowKeyOrAnotherDeviceKeysInputIsRefusedWholeAndKeepsItsDefaults) {
    struct Binding {
        const char* deviceKey;
        InputSource source;
        std::vector<std::string> names;
    };
    struct Case {
        const char* what;
        std::vector<Binding> bindings;
        std::vector<std::string> refused;
        std::vector<std::pair<frontend::Input, int>> works;
    };
    // Left=M would stand if Mute moved to F1, but F1 is refused, Mute takes back its default M,
    // and so Left loses M in turn and falls back to the key Left. In the swap both entries stand,
    // since each gives up the key the other takes. In the case of the window's keys the binds go
    // Mute, Time, Right, and the refusals come out as Right, Time, Mute.
    const Case cases[] = {
        {"another's default",
         {{"Pause", InputSource::Key, {"Z", "Left"}}},
         {"Pause: Left is bound to Left already"},
         {{key("Left"), game::kVkLeft}, {key("P"), game::kVkPause}, {key("Z"), game::kVkOther}}},
        {"another's default, from a key earlier in the table",
         {{"Left", InputSource::Key, {"A"}}},
         {"Left: A is bound to GameA already"},
         {{key("A"), game::kVkGameA}, {key("Left"), game::kVkLeft}}},
        {"the window's keys",
         {{"Mute", InputSource::Key, {"Escape"}}, {"Time", InputSource::Key, {"F1"}}, {"Right", InputSource::Key, {"F11"}}},
         {"Right: F11 is bound to FullScreen already", "Time: F1 is the window's own key",
          "Mute: Escape is the window's own key"},
         {{key("Escape"), game::kVkOther}, {key("F1"), game::kVkOther}, {key("F11"), game::kVkOther},
          {key("M"), game::kVkMute}, {key("T"), game::kVkTime}, {key("Right"), game::kVkRight}}},
        {"two entries: the earlier in the table keeps it, whatever their order",
         {{"Right", InputSource::Key, {"Z"}}, {"Left", InputSource::Key, {"Z"}}},
         {"Right: Z is bound to Left already"},
         {{key("Z"), game::kVkLeft}, {key("Right"), game::kVkRight}, {key("Left"), game::kVkOther}}},
        {"a swap",
         {{"Left", InputSource::Key, {"A"}}, {"GameA", InputSource::Key, {"Left"}}},
         {},
         {{key("A"), game::kVkLeft}, {key("Left"), game::kVkGameA}}},
        {"a refusal gives back defaults that another entry took",
         {{"Left", InputSource::Key, {"M"}}, {"Mute", InputSource::Key, {"F1"}}},
         {"Left: M is bound to Mute already", "Mute: F1 is the window's own key"},
         {{key("M"), game::kVkMute}, {key("Left"), game::kVkLeft}}},
        {"pad buttons alike, the sources apart: y has the code of the key B",
         {{"Time", InputSource::PadButton, {"a"}}, {"Mute", InputSource::PadButton, {"y"}},
          {"Reset", InputSource::PadButton, {"b", "back"}}},
         {"Time: a is bound to GameA already", "Reset: b is bound to GameB already"},
         {{button("a"), game::kVkGameA}, {button("x"), game::kVkTime}, {button("y"), game::kVkMute},
          {button("back"), game::kVkOther}, {key("B"), game::kVkGameB}}},
    };
    for (const Case& c : cases) {
        InputBindings bindings(fakeTranslators());
        // An entry that will be refused still answers "" here, because a later one may free its
        // input: in the swap, Left asks for A while GameA still has it by default.
        for (const Binding& b : c.bindings) EXPECT_EQ(bindings.bind(b.deviceKey, b.source, b.names), "") << c.what;
        std::vector<std::string> refused;
        for (const auto& r : bindings.refused()) refused.push_back(r.why);
        EXPECT_EQ(refused, c.refused) << c.what;
        for (const auto& [input, code] : c.works) EXPECT_EQ(bindings.deviceKeyCode(input), code) << c.what << " " << input.code;
    }
}

// Without a key translator no key name can be turned into a code, so the default keys drop out and
// a bind by name fails just as it does for an unknown key. The pad's defaults do not depend on it.
TEST(InputBindings, ASourceWithoutATranslatorHasNothingBound) {
    InputBindings padsOnly({.padButton = fakeTranslators().padButton});
    EXPECT_EQ(padsOnly.deviceKeyCode(key("A")), game::kVkOther);
    EXPECT_EQ(padsOnly.deviceKeyCode(button("a")), game::kVkGameA);
    EXPECT_EQ(padsOnly.bind("GameA", InputSource::Key, std::vector<std::string>{"A"}), "GameA: not a key: A");
}

TEST(InputBindings, TheWindowsCommandsShareTheTableTheirKeysRebindableButTheMenusOwn) {
    using frontend::Command;
    // actionOf gives null for an unbound input, and a device key's action carries Command::None,
    // so None here means that no window command is worked, not that nothing is bound.
    const auto commandOf = [](const InputBindings& b, frontend::Input input) {
        const frontend::Action* action = b.actionOf(input);
        return action ? action->command : Command::None;
    };
    // Ctrl is a flag OR-ed into the key's code, which makes Ctrl+0 and 0 two different inputs.
    const frontend::Input ctrlZero{InputSource::Key, key("0").code | frontend::kCtrl};
    const frontend::Input ctrlA{InputSource::Key, key("A").code | frontend::kCtrl};

    InputBindings defaults(fakeTranslators());
    EXPECT_EQ(commandOf(defaults, key("F11")), Command::FullScreen);
    EXPECT_EQ(commandOf(defaults, key("F12")), Command::Screenshot);
    EXPECT_EQ(commandOf(defaults, key("F1")), Command::About);
    EXPECT_EQ(commandOf(defaults, ctrlZero), Command::ZoomReset);
    EXPECT_EQ(commandOf(defaults, key("0")), Command::None) << "a combination needs its Ctrl";
    // The fallback from Ctrl+A to A lasts only while no binding has the combination: further down
    // ZoomIn takes Ctrl+A, and plain A keeps GameA.
    EXPECT_EQ(defaults.deviceKeyCode(ctrlA), game::kVkGameA) << "Ctrl with a key of no combination is the key";
    EXPECT_EQ(defaults.deviceKeyCode(key("F12")), game::kVkOther);

    // A key given replaces the defaults, as for the device's keys; the freed key is anyone's.
    InputBindings rebound(fakeTranslators());
    EXPECT_EQ(rebound.bind("Screenshot", InputSource::Key, std::vector<std::string>{"F9"}), "");
    EXPECT_EQ(rebound.bind("GameB", InputSource::Key, std::vector<std::string>{"F12"}), "");
    EXPECT_EQ(rebound.bind("ZoomIn", InputSource::Key, std::vector<std::string>{"Ctrl+A"}), "");
    // An empty answer from bind does not yet mean that an entry holds; the empty refused() shows
    // that these three do.
    EXPECT_TRUE(rebound.refused().empty());
    EXPECT_EQ(commandOf(rebound, key("F9")), Command::Screenshot);
    EXPECT_EQ(rebound.deviceKeyCode(key("F12")), game::kVkGameB);
    EXPECT_EQ(commandOf(rebound, ctrlA), Command::ZoomIn);
    EXPECT_EQ(rebound.deviceKeyCode(key("A")), game::kVkGameA);

    // A shell without a command has no key for it, and takes no entry for it.
    InputBindings page({.key = fakeTranslators().key, .commands = {Command::About, Command::Exit}});
    EXPECT_EQ(commandOf(page, key("F11")), Command::None);
    EXPECT_EQ(page.bind("FullScreen", InputSource::Key, std::vector<std::string>{"F9"}), "no such key: FullScreen");
    // With FullScreen in the table this entry would be refused, as Right=F11 is in the test of
    // refusals; here the command is absent and its default key is free.
    EXPECT_EQ(page.bind("GameA", InputSource::Key, std::vector<std::string>{"F11"}), "");
    EXPECT_EQ(page.deviceKeyCode(key("F11")), game::kVkGameA);
}
