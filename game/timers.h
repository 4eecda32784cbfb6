// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device window's eleven timers with their design intervals, in table
// order (which also breaks ties between timers due at the same millisecond),
// and every interval the handlers set, each named once.
#include <array>

#include "platform/timer.h"

namespace game {

// A game starts at this tick; the speed levels (speed_levels.h) set the others.
inline constexpr int kStartTickInterval = 170;
// A shore's pace: seats close up quickly; a figure on the path walks slower.
inline constexpr int kUnloadInterval = 90;
inline constexpr int kWalkInterval = 140;
// The chase's pace: a miss starts Timer_Miss1 at the first interval, and its
// first firing switches it to the second.
inline constexpr int kChaseFirstStepInterval = 900;
inline constexpr int kChaseStepInterval = 755;
// The clock's display follows the time of day once a second.
inline constexpr int kClockInterval = 1000;

struct Timers {
    explicit Timers(platform::TimerScheduler& s)
        : TimerGioco(s, "TimerGioco", kStartTickInterval),
          Timer_Smoke(s, "Timer_Smoke", platform::kNextOpportunity),
          TimerPullerDown(s, "TimerPullerDown", 30),
          TimerLiberaL(s, "TimerLiberaL", kUnloadInterval),
          TimerLiberaR(s, "TimerLiberaR", kUnloadInterval),
          Timer_Miss1(s, "Timer_Miss1", platform::kNextOpportunity),
          Timer_Miss2(s, "Timer_Miss2", 350),
          Timer_Miss3(s, "Timer_Miss3", 450),
          Timer_Chance(s, "Timer_Chance", 3700),
          TimerBlink(s, "TimerBlink", 800),
          Timer_Clock(s, "Timer_Clock", platform::kNextOpportunity) {
        // A paused game stops the device's timers, but the time of day goes on.
        Timer_Clock.setKeepsRunning(true);
    }

    // The game tick: smoke, shark, one column (tick.cpp).
    platform::Timer TimerGioco;
    // Keeps the smoke rising while the tick is stopped: from a miss until the
    // chase ends, and after a game over (smoke.cpp).
    platform::Timer Timer_Smoke;
    // Lowers the pullers after a move; not started when the move ends at a
    // shore, where that puller stays up (boats.cpp).
    platform::Timer TimerPullerDown;
    // Unload ("free") the boat at the left and at the right shore, one step a
    // firing; started when a boat reaches that shore (unloading.cpp).
    platform::Timer TimerLiberaL;
    platform::Timer TimerLiberaR;
    // After a miss: the shark's chase, one step a firing (miss.cpp).
    platform::Timer Timer_Miss1;
    // One-shot: the person in the water drifts one place toward the right
    // shore once the shark has caught up (miss.cpp).
    platform::Timer Timer_Miss2;
    // The end of a miss: play set up again, or the game over, which repeats
    // until a reset or a new game (miss.cpp).
    platform::Timer Timer_Miss3;
    // The bonus pause at 300 points; play resumes when it fires (scoring.cpp).
    platform::Timer Timer_Chance;
    // Blinks the score while points count double: from a bonus reached with
    // no miss until the next miss (scoring.cpp).
    platform::Timer TimerBlink;
    // Shows the time of day: at once when TIME is released, then every second (clock/).
    platform::Timer Timer_Clock;
};

// Every timer, in table order.
inline constexpr std::array<platform::Timer Timers::*, 11> kTimerTable{
    &Timers::TimerGioco,  &Timers::Timer_Smoke, &Timers::TimerPullerDown, &Timers::TimerLiberaL,
    &Timers::TimerLiberaR, &Timers::Timer_Miss1, &Timers::Timer_Miss2,    &Timers::Timer_Miss3,
    &Timers::Timer_Chance, &Timers::TimerBlink,  &Timers::Timer_Clock,
};

}  // namespace game
