// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of input bindings: the defaults of both sources through the
// edges' translators, a binding that replaces one source's inputs of one
// device key, bad bindings that change nothing, and which device key an input
// bound twice works.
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

TEST(InputBindings, ABadBindingChangesNothingAndSaysWhatIsWrong) {
    struct Case {
        const char* deviceKey;
        InputSource source;
        std::vector<std::string> names;
        const char* error;
    };
    const Case cases[] = {
        {"Pause", InputSource::Key, {"Ctrl+P"}, "Pause: not a key: Ctrl+P"},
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
        EXPECT_EQ(bindings.deviceKeyCode(key("P")), game::kVkPause) << c.error;
        EXPECT_EQ(bindings.deviceKeyCode(key("Z")), game::kVkOther) << c.error;
        EXPECT_EQ(bindings.deviceKeyCode(button("a")), game::kVkGameA) << c.error;
    }
}

TEST(InputBindings, AnInputBoundTwiceWorksTheFirstDeviceKeyInTableOrder) {
    InputBindings bindings(fakeTranslators());
    // Left comes before Mute in the table, whichever was bound last.
    EXPECT_EQ(bindings.bind("Mute", InputSource::Key, std::vector<std::string>{"Left"}), "");
    EXPECT_EQ(bindings.deviceKeyCode(key("Left")), game::kVkLeft);
    EXPECT_EQ(bindings.bind("Left", InputSource::Key, std::vector<std::string>{"M"}), "");
    EXPECT_EQ(bindings.deviceKeyCode(key("M")), game::kVkLeft);
}

TEST(InputBindings, ASourceWithoutATranslatorHasNothingBound) {
    InputBindings padsOnly({.padButton = fakeTranslators().padButton});
    EXPECT_EQ(padsOnly.deviceKeyCode(key("A")), game::kVkOther);
    EXPECT_EQ(padsOnly.deviceKeyCode(button("a")), game::kVkGameA);
    EXPECT_EQ(padsOnly.bind("GameA", InputSource::Key, std::vector<std::string>{"A"}), "GameA: not a key: A");
}
