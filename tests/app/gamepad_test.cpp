// SPDX-License-Identifier: GPL-3.0-or-later
// Game pads on SDL's virtual joystick: plugged in while running, their
// buttons and stick are the device's keys, and pulled out they let go.
#include "drivers/gamepad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/virtual_pad.h"
#include "game/input.h"

namespace {

// Polls the pads and keeps what they report as text in the order of arrival, such as "down "
// followed by the key code, so that a test can compare whole sequences. Nothing is recorded
// between two calls of poll().
struct Recorder {
    drivers::Gamepads pads;
    std::vector<std::string> events;
    void poll() {
        pads.poll([this](int key, bool down) { events.push_back((down ? "down " : "up ") + std::to_string(key)); });
    }
    // Hands over the events and leaves the list empty, so each check sees only what came since the
    // last one.
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

std::string down(int key) { return "down " + std::to_string(key); }
std::string up(int key) { return "up " + std::to_string(key); }

}  // namespace

TEST(Gamepads, APadPluggedInWorksTheDevicesKeysAndPulledOutLetsGo) {
    Recorder r;
    r.poll();
    // A real pad on the machine would mix its own events in, so the test stops if there is one.
    ASSERT_FALSE(r.pads.anyAttached());
    testing_support::VirtualPad pad;
    ASSERT_NE(pad.joystick(), nullptr) << SDL_GetError();
    // A pad is noticed during a poll, not when it is plugged in.
    r.poll();
    ASSERT_TRUE(r.pads.anyAttached());
    EXPECT_TRUE(r.take().empty());

    const std::pair<SDL_GameControllerButton, int> table[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, game::kVkLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, game::kVkRight},
        {SDL_CONTROLLER_BUTTON_A, game::kVkGameA},        {SDL_CONTROLLER_BUTTON_B, game::kVkGameB},
        {SDL_CONTROLLER_BUTTON_X, game::kVkTime},         {SDL_CONTROLLER_BUTTON_START, game::kVkPause},
    };
    for (auto [button, key] : table) {
        pad.button(button, true);
        r.poll();
        r.poll();  // held: no repeats
        pad.button(button, false);
        r.poll();
        EXPECT_EQ(r.take(), (std::vector<std::string>{down(key), up(key)})) << key;
    }
    pad.button(SDL_CONTROLLER_BUTTON_Y, true);  // not used
    r.poll();
    EXPECT_TRUE(r.take().empty());

    pad.button(SDL_CONTROLLER_BUTTON_A, true);
    r.poll();
    pad.detach();
    // The button was never released on the pad. The poll that finds the pad gone has to report the
    // key up, or the device would hold it for ever.
    r.poll();
    EXPECT_FALSE(r.pads.anyAttached());
    EXPECT_EQ(r.take(), (std::vector<std::string>{down(game::kVkGameA), up(game::kVkGameA)}));
}

TEST(Gamepads, TheStickIsAnArrowPastAMarkUntilWellBackAndSharesItWithTheDpad) {
    Recorder r;
    testing_support::VirtualPad pad;
    r.poll();
    ASSERT_TRUE(r.pads.anyAttached());
    // The order matters, as -10000 gives nothing twice for different reasons: first Left is not
    // down yet, later it is still held. So Left goes down somewhere between 10000 and 20000 and
    // comes up between 10000 and 5000.
    const std::pair<int, std::vector<std::string>> steps[] = {
        {-10000, {}},                          // not yet past the mark
        {-20000, {down(game::kVkLeft)}},
        {-10000, {}},                          // resting near the mark: still held
        {-5000, {up(game::kVkLeft)}},
        {30000, {down(game::kVkRight)}},
        {0, {up(game::kVkRight)}},
    };
    for (const auto& [x, expected] : steps) {
        pad.stick(x);
        r.poll();
        EXPECT_EQ(r.take(), expected) << x;
    }
    // The lowest value of the 16 bit axis, whose positive counterpart does not fit in 16 bits.
    pad.stick(-32768);
    r.poll();
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    r.poll();
    pad.stick(0);
    r.poll();
    // Three polls give a single down: the d-pad adds no second one, and the stick's return gives
    // no up.
    EXPECT_EQ(r.take(), std::vector<std::string>{down(game::kVkLeft)}) << "the d-pad still holds Left";
    pad.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    r.poll();
    EXPECT_EQ(r.take(), std::vector<std::string>{up(game::kVkLeft)});
}
