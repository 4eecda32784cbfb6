// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_player.h"

#include <array>
#include <utility>

#include "game/input.h"
#include "lcd/tables.h"

namespace soak {
namespace {

using game::MouseButton;
using lcd::Item;

constexpr int kKeyRepeatMs = 33;
constexpr int kOtherKeys[] = {13, 27, 32, 38, 40, 65, 112};  // none of them moves a boat
constexpr Item kButtons[] = {Item::Puls_GameA, Item::Puls_GameB, Item::Puls_Time, Item::Sh_ACL,
                             Item::Sh_Alarm,   Item::Puls_Left,  Item::Puls_Right};

std::pair<int, int> centreOf(Item item) {
    const auto& r = lcd::info(item).rect;
    return {r.left + r.width / 2, r.top + r.height / 2};
}

int nextColumn(int column) { return column >= 5 ? 2 : column + 1; }

}  // namespace

RandomPlayer::RandomPlayer(testing_support::DeviceHarness& h, std::uint32_t seed, double skill,
                           std::function<void(const std::string&)> after)
    : h_(h), rng_(seed), skill_(skill), after_(std::move(after)) {}

void RandomPlayer::play(platform::Millis ms) {
    const platform::Millis end = h_.clock.now() + ms;
    while (h_.clock.now() < end) oneAction();
}

void RandomPlayer::oneAction() {
    noteState();
    if (!h_.s.GameRunning && chance(0.3 + 0.6 * skill_)) return startGame();
    if (h_.s.Playing && chance(skill_)) return pilot(uniform(20, 400));
    switch (uniform(0, 9)) {
        case 0:
        case 1: return tapKey();
        case 2: return holdKeys();
        case 3: return otherKey();
        case 4:
        case 5: return mouse();
        case 6:
        case 7: return wait(uniform(0, 600));
        case 8: return wait(uniform(600, 8000));
        default: return wait(chance(0.1) ? uniform(60'000, 600'000) : uniform(8000, 30'000));
    }
}

// --- events, each followed by the invariant check -------------------------

void RandomPlayer::keyDown(int key) {
    h_.keyDown(key);
    ++counts_.events;
    after_("key down " + std::to_string(key));
}

void RandomPlayer::keyUp(int key) {
    h_.keyUp(key);
    ++counts_.events;
    after_("key up " + std::to_string(key));
}

void RandomPlayer::mouseDown(int x, int y, MouseButton b) {
    h_.form.mouseDown(x, y, b);
    ++counts_.events;
    after_("mouse down at " + std::to_string(x) + "," + std::to_string(y) + " button " +
           std::to_string(static_cast<int>(b)));
}

void RandomPlayer::mouseUp(int x, int y, MouseButton b, bool stillHeld) {
    h_.form.mouseUp(x, y, b, stillHeld);
    ++counts_.events;
    after_("mouse up at " + std::to_string(x) + "," + std::to_string(y) + " button " +
           std::to_string(static_cast<int>(b)));
}

void RandomPlayer::wait(platform::Millis ms) { h_.advance(ms); }

// --- a restless user ------------------------------------------------------

void RandomPlayer::tapKey() {
    const int key = chance(0.5) ? game::kVkLeft : game::kVkRight;
    keyDown(key);
    for (int repeats = uniform(0, 3); repeats > 0; --repeats) {
        wait(uniform(0, 40));
        keyDown(key);
    }
    wait(uniform(0, 60));
    // Releasing another key first clears the latch while this one is held.
    if (chance(0.1)) keyUp(key == game::kVkLeft ? game::kVkRight : 65);
    keyUp(key);
}

void RandomPlayer::holdKeys() {
    const int first = chance(0.5) ? game::kVkLeft : game::kVkRight;
    const int second = first == game::kVkLeft ? game::kVkRight : game::kVkLeft;
    const bool both = chance(0.3);
    int repeating = first;
    keyDown(first);
    for (int held = uniform(100, 2500); held > 0; held -= kKeyRepeatMs) {
        wait(kKeyRepeatMs);
        // The other key, pressed while the first is held, takes over the repeats.
        if (both && repeating == first && chance(0.1)) repeating = second;
        keyDown(repeating);
    }
    if (both && chance(0.5)) keyUp(second);
    keyUp(first);
    if (both) keyUp(second);
}

void RandomPlayer::otherKey() {
    const int key = kOtherKeys[uniform(0, static_cast<int>(std::size(kOtherKeys)) - 1)];
    keyDown(key);
    wait(uniform(0, 100));
    keyUp(key);
}

void RandomPlayer::mouse() {
    int x, y;
    if (chance(0.8)) {
        std::tie(x, y) = centreOf(kButtons[uniform(0, static_cast<int>(std::size(kButtons)) - 1)]);
    } else {
        x = uniform(0, 765);
        y = uniform(0, 415);
    }
    const auto button = static_cast<MouseButton>(uniform(0, 2));
    mouseDown(x, y, button);
    // Held briefly, or across a miss, a game over or the clock's seconds.
    wait(chance(0.8) ? uniform(0, 300) : uniform(300, 12'000));
    if (chance(0.2)) tapKey();  // the boats steered while a button is down
    if (chance(0.15)) {  // a second button while the first is held
        const auto other = static_cast<MouseButton>((static_cast<int>(button) + uniform(1, 2)) % 3);
        mouseDown(x, y, other);
        wait(uniform(0, 500));
        mouseUp(x, y, other, true);
    }
    if (chance(0.1)) {  // a drag, which moves the window when it starts on a drag area
        for (int i = uniform(1, 5); i > 0; --i) {
            x += uniform(-30, 30);
            y += uniform(-30, 30);
            h_.form.mouseMove(x, y, button == MouseButton::Left);
            ++counts_.events;
            after_("mouse move");
        }
    }
    mouseUp(x, y, button, false);
}

void RandomPlayer::startGame() {
    const Item button = chance(0.5) ? Item::Puls_GameA : Item::Puls_GameB;
    const auto [x, y] = centreOf(button);
    mouseDown(x, y, MouseButton::Left);
    wait(uniform(0, 1500));
    mouseUp(x, y, MouseButton::Left, false);
}

// --- skilled play ---------------------------------------------------------

void RandomPlayer::pilot(int ticks) {
    for (int i = 0; i < ticks && h_.s.Playing; ++i) {
        pilotTick();
        // Even a good player fumbles now and then.
        if (chance(0.002)) return tapKey();
    }
}

// Just before each tick the boat goes under the column the tick deals with if
// someone is about to land there; right after it, back to a shore to unload.
// Moves take no time, so the boat can be anywhere between two ticks.
void RandomPlayer::pilotTick() {
    const auto& tick = h_.d.timers.TimerGioco;
    if (!tick.enabled()) return wait(50);
    const platform::Millis due = tick.due();
    if (due - 1 > h_.clock.now()) wait(due - 1 - h_.clock.now());
    if (!h_.s.Playing) return;
    if (const int target = catchTarget()) steerTo(target);
    wait(1);
    noteState();
    if (h_.s.Playing) steerTo(unloadTarget());
}

// The left boat's position that puts a boat under the column of the next
// tick, or 0 when nobody lands in it.
int RandomPlayer::catchTarget() const {
    const auto& s = h_.s;
    const int c = nextColumn(s.Column);
    if (!h_.lit(lcd::Man(c, 4))) return 0;
    if (s.GameMode == game::Mode::GameA) return c <= 3 ? c : c - 3;
    return c;
}

// The shore of the boat holding more passengers (Game A), or the nearer shore.
int RandomPlayer::unloadTarget() const {
    const auto& s = h_.s;
    auto passengers = [this](int b) {
        int n = 0;
        for (int m = 1; m <= 4; ++m) n += h_.lit(lcd::BoatMan(b, m)) ? 1 : 0;
        return n;
    };
    if (s.GameMode == game::Mode::GameA) return passengers(s.BoatPosL) >= passengers(s.BoatPosR) ? 1 : 3;
    return s.BoatPosL <= 3 ? 1 : 6;
}

void RandomPlayer::steerTo(int boatPosL) {
    for (int guard = 0; guard < 6 && h_.s.Playing && h_.s.BoatPosL != boatPosL; ++guard) {
        const int key = boatPosL < h_.s.BoatPosL ? game::kVkLeft : game::kVkRight;
        keyDown(key);
        keyUp(key);
    }
}

void RandomPlayer::noteState() {
    const auto& s = h_.s;
    if (s.GameRunning && !wasRunning_) {
        ++counts_.games;
        bonusSeen_ = capSeen_ = false;
    }
    wasRunning_ = s.GameRunning;
    if (!s.GameRunning) return;
    if (s.Score > counts_.bestScore) counts_.bestScore = s.Score;
    if (!bonusSeen_ && h_.d.timers.Timer_Chance.enabled()) {
        bonusSeen_ = true;
        ++counts_.bonuses;
    }
    if (!capSeen_ && s.Score == 999) {
        capSeen_ = true;
        ++counts_.capped;
    }
}

}  // namespace soak
