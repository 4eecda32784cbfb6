// SPDX-License-Identifier: GPL-3.0-or-later
// The XInput pads fed states through their reader (no pad exists under
// Wine): the keys they hold, the buttons they name, a pad pulled out, and
// how often the driver reads with and without a pad.
#include <gtest/gtest.h>

#include <windows.h>
#include <dbt.h>

#include <array>
#include <utility>
#include <vector>

#include "game/input.h"
#include "windows/pad_driver.h"
#include "windows/virtual_keys.h"
#include "windows/xinput_pads.h"

namespace {

using windows::XInputPads;

// The pads' places, as a test sets them: none plugged in until given a state.
struct FakePads {
    std::array<std::optional<XINPUT_GAMEPAD>, XInputPads::kPlaces> places{};
    windows::PadReader reader() {
        return [this](DWORD place) { return places[place]; };
    }
    void set(DWORD place, WORD buttons, SHORT stickX = 0) { places[place] = XINPUT_GAMEPAD{buttons, 0, 0, stickX, 0, 0, 0}; }
};

using Events = std::vector<std::pair<int, bool>>;

struct Recorder {
    Events keys;
    std::vector<int> buttons;
    XInputPads::KeyEvent key() {
        return [this](int code, bool down) { keys.emplace_back(code, down); };
    }
    XInputPads::ButtonDown button() {
        return [this](int b) { buttons.push_back(b); };
    }
    Events take() { return std::exchange(keys, {}); }
};

frontend::InputBindings defaults() { return frontend::InputBindings(windows::windowTranslators()); }

TEST(XInputPads, ButtonsNamedAsSdlNamesThemAndNoOthers) {
    EXPECT_EQ(windows::xinputButton("a"), XINPUT_GAMEPAD_A);
    EXPECT_EQ(windows::xinputButton("start"), XINPUT_GAMEPAD_START);
    EXPECT_EQ(windows::xinputButton("dpleft"), XINPUT_GAMEPAD_DPAD_LEFT);
    EXPECT_EQ(windows::xinputButton("rightshoulder"), XINPUT_GAMEPAD_RIGHT_SHOULDER);
    EXPECT_EQ(windows::xinputButton("guide"), std::nullopt);  // XInput has none
    EXPECT_EQ(windows::xinputButton("A"), std::nullopt);
    EXPECT_EQ(windows::xinputButtonName(XINPUT_GAMEPAD_Y), "y");
    EXPECT_EQ(windows::xinputButtonName(XINPUT_GAMEPAD_BACK), "back");
    EXPECT_EQ(windows::xinputButtonName(0x0400), "");
}

TEST(XInputPads, ButtonsHoldTheirBoundKeysAndReportEachPressOnce) {
    FakePads pads;
    Recorder out;
    XInputPads x(defaults(), pads.reader());
    EXPECT_FALSE(x.poll(out.key(), out.button()));
    EXPECT_TRUE(out.take().empty());

    pads.set(0, XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_START);
    EXPECT_TRUE(x.poll(out.key(), out.button()));
    EXPECT_EQ(out.take(), (Events{{game::kVkPause, true}, {game::kVkGameA, true}}));
    EXPECT_EQ(out.buttons, (std::vector<int>{XINPUT_GAMEPAD_A, XINPUT_GAMEPAD_START}));

    // Held: nothing new. A button bound to nothing still counts as pressed.
    pads.set(0, XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_START | XINPUT_GAMEPAD_LEFT_SHOULDER);
    x.poll(out.key(), out.button());
    EXPECT_TRUE(out.take().empty());
    EXPECT_EQ(out.buttons.back(), XINPUT_GAMEPAD_LEFT_SHOULDER);

    pads.set(0, 0);
    x.poll(out.key(), out.button());
    EXPECT_EQ(out.take(), (Events{{game::kVkPause, false}, {game::kVkGameA, false}}));
    EXPECT_EQ(out.buttons.size(), 3u);
}

TEST(XInputPads, DpadAndStickAreTheArrowsMergedAcrossPads) {
    FakePads pads;
    Recorder out;
    XInputPads x(defaults(), pads.reader());
    pads.set(0, XINPUT_GAMEPAD_DPAD_LEFT);
    pads.set(3, 0, -32768);  // the fourth place's stick all the way left
    x.poll(out.key());
    EXPECT_EQ(out.take(), (Events{{game::kVkLeft, true}}));
    pads.set(0, 0);
    x.poll(out.key());
    EXPECT_TRUE(out.take().empty());  // the stick holds it still
    pads.set(3, 0, -9000);  // on its way back, not yet back
    x.poll(out.key());
    EXPECT_TRUE(out.take().empty());
    pads.set(3, 0, 0);
    x.poll(out.key());
    EXPECT_EQ(out.take(), (Events{{game::kVkLeft, false}}));
    pads.set(3, XINPUT_GAMEPAD_DPAD_RIGHT, 32767);
    x.poll(out.key());
    EXPECT_EQ(out.take(), (Events{{game::kVkRight, true}}));
}

TEST(XInputPads, APadPulledOutLetsGoOfEverythingItHeld) {
    FakePads pads;
    Recorder out;
    XInputPads x(defaults(), pads.reader());
    pads.set(1, XINPUT_GAMEPAD_B, 32767);
    pads.set(2, XINPUT_GAMEPAD_B);
    x.poll(out.key());
    EXPECT_EQ(out.take(), (Events{{game::kVkRight, true}, {game::kVkGameB, true}}));
    pads.places[1].reset();
    EXPECT_TRUE(x.poll(out.key()));
    EXPECT_EQ(out.take(), (Events{{game::kVkRight, false}}));  // the other pad holds B
    pads.places[2].reset();
    EXPECT_FALSE(x.poll(out.key()));
    EXPECT_EQ(out.take(), (Events{{game::kVkGameB, false}}));
    // Plugged in again with the button held: a new press.
    pads.set(2, XINPUT_GAMEPAD_B);
    x.poll(out.key(), out.button());
    EXPECT_EQ(out.take(), (Events{{game::kVkGameB, true}}));
    EXPECT_EQ(out.buttons, std::vector<int>{XINPUT_GAMEPAD_B});
}

TEST(XInputPads, TheBindingsChosenAreUsedAtOnce) {
    FakePads pads;
    Recorder out;
    XInputPads x(defaults(), pads.reader());
    frontend::InputBindings bound = defaults();
    ASSERT_EQ(bound.bind("GameA", frontend::InputSource::PadButton, std::vector<std::string>{"y"}), "");
    x.setBindings(bound);
    pads.set(0, XINPUT_GAMEPAD_Y | XINPUT_GAMEPAD_A);
    x.poll(out.key());
    EXPECT_EQ(out.take(), (Events{{game::kVkGameA, true}}));
}

TEST(PadDriver, ReadsOftenOnlyWhileAPadIsPluggedIn) {
    FakePads pads;
    Recorder out;
    windows::PadDriver driver(GetModuleHandleW(nullptr), defaults(), pads.reader(), out.key());
    ASSERT_NE(driver.handle(), nullptr);
    // No pad: nothing wakes the program.
    EXPECT_EQ(driver.period(), 0u);
    // Windows says a device came: looked for at once, and again soon, as
    // XInput may take a moment to know it; with none found, no longer.
    SendMessageW(driver.handle(), WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0);
    for (int look = 0; look < windows::PadDriver::kLooks; ++look) {
        EXPECT_EQ(driver.period(), windows::PadDriver::kLookSoonMs);
        SendMessageW(driver.handle(), WM_TIMER, 1, 0);
    }
    EXPECT_EQ(driver.period(), 0u);
    SendMessageW(driver.handle(), WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0);
    pads.set(0, XINPUT_GAMEPAD_A);
    SendMessageW(driver.handle(), WM_TIMER, 1, 0);
    EXPECT_EQ(driver.period(), windows::PadDriver::kPollMs);
    EXPECT_EQ(out.take(), (Events{{game::kVkGameA, true}}));
    pads.places[0].reset();
    SendMessageW(driver.handle(), WM_TIMER, 1, 0);
    EXPECT_EQ(out.take(), (Events{{game::kVkGameA, false}}));
    EXPECT_NE(driver.period(), windows::PadDriver::kPollMs);
}

}  // namespace
