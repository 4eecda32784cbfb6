// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's clock for the timers: the wall clock's milliseconds, less
// the time the thread was held. Where the window system keeps the thread
// past a deadline (a first paint of a whole large screen can take hundreds
// of milliseconds), the game's time stands still with it, as it does while
// paused: every timer keeps the rest of its period and the player sees a
// short still picture, never a game that jumped ahead. A timer late by no
// more than the tolerance fires at once and keeps its phase, as a system
// timer does.
#include <functional>

#include "platform/timer.h"

namespace platform {

class HeldClock {
public:
    // Past this, a late firing holds the clock instead: about two frames of
    // the screen, the shortest still picture anyone notices.
    static constexpr Millis kTolerance = 30;

    explicit HeldClock(TimerScheduler& scheduler, Millis tolerance = kTolerance)
        : scheduler_(scheduler), tolerance_(tolerance) {}

    // Fires every timer due up to `wall` (milliseconds of the wall clock
    // from the scheduler's zero). Returns how long this call held the clock,
    // 0 when it did not.
    Millis runUntil(Millis wall);

    // The scheduler's time `at` on the wall clock, and back.
    Millis toWall(Millis at) const { return at + held_; }
    Millis toScheduler(Millis wall) const { return wall - held_; }
    // Every hold so far, together.
    Millis held() const { return held_; }

    // Told of each hold before the timer that was late fires, for the trace.
    std::function<void(Millis hold)> onHold;

private:
    TimerScheduler& scheduler_;
    Millis tolerance_;
    Millis held_ = 0;
};

}  // namespace platform
