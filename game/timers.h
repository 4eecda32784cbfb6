#pragma once
// The device window's eleven timers with their design intervals, in table
// order (which also breaks ties between timers due at the same millisecond).
#include "platform/timer.h"

namespace game {

struct Timers {
    explicit Timers(platform::TimerScheduler& s)
        : TimerGioco(s, "TimerGioco", 170),
          Timer_Smoke(s, "Timer_Smoke", 1),
          TimerPullerDown(s, "TimerPullerDown", 30),
          TimerLiberaL(s, "TimerLiberaL", 90),
          TimerLiberaR(s, "TimerLiberaR", 90),
          Timer_Miss1(s, "Timer_Miss1", 1),
          Timer_Miss2(s, "Timer_Miss2", 350),
          Timer_Miss3(s, "Timer_Miss3", 450),
          Timer_Chance(s, "Timer_Chance", 3700),
          TimerBlink(s, "TimerBlink", 800),
          Timer_Clock(s, "Timer_Clock", 1) {}

    platform::Timer TimerGioco;
    platform::Timer Timer_Smoke;
    platform::Timer TimerPullerDown;
    platform::Timer TimerLiberaL;
    platform::Timer TimerLiberaR;
    platform::Timer Timer_Miss1;
    platform::Timer Timer_Miss2;
    platform::Timer Timer_Miss3;
    platform::Timer Timer_Chance;
    platform::Timer TimerBlink;
    platform::Timer Timer_Clock;
};

}  // namespace game
