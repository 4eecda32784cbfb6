// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/timer_driver.h"

namespace app {
namespace {

#ifdef KESTRUNE_BENCH_HOOKS
// Measurement builds only: KESTRUNE_BENCH_TICK=<ms> holds the game tick at
// one interval whatever the score, so a minute of play runs at the speed
// being measured.
void holdTickForBench(platform::TimerScheduler& scheduler) {
    const int interval = qEnvironmentVariableIntValue("KESTRUNE_BENCH_TICK");
    // An unset or non-numeric variable reads as 0, which leaves the tick alone.
    if (interval <= 0) return;
    for (platform::Timer* tick : scheduler.timers()) {
        if (tick->name() != "TimerGioco") continue;
        // The hook set so far is moved into the new one and called last, so tracing goes on. The
        // interval is set again after each firing of any timer, which overrides a change made by a
        // handler.
        scheduler.afterFire = [tick, interval, next = std::move(scheduler.afterFire)](const platform::Timer& t) {
            tick->setInterval(interval);
            if (next) next(t);
        };
    }
}
#endif

}  // namespace

// The alarm is not armed here: the first dispatch() does that.
TimerDriver::TimerDriver(platform::TimerScheduler& scheduler, TraceClock::time_point origin, Trace* trace)
    : scheduler_(scheduler), origin_(origin), alarm_([this] { fire(); }) {
    if (trace) {
        scheduler_.beforeFire = [trace](const platform::Timer& t, platform::Millis nominal) {
            trace->timerFired(t.name(), nominal);
        };
        scheduler_.afterFire = [trace](const platform::Timer& t) { trace->handlerDone(t.name()); };
    }
#ifdef KESTRUNE_BENCH_HOOKS
    // This wraps the hook present now, so it has to follow the trace hooks; assigned later, they
    // would replace it.
    holdTickForBench(scheduler_);
#endif
}

// The scheduler is only referenced and may live on, so hooks that point to the trace must not stay
// in it.
TimerDriver::~TimerDriver() {
    scheduler_.beforeFire = nullptr;
    scheduler_.afterFire = nullptr;
}

// The cast drops the fraction: 16.9 ms after the origin is still 16, and a timer due at 17 is not
// yet reached.
platform::Millis TimerDriver::now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(TraceClock::now() - origin_).count();
}

void TimerDriver::fire() {
    scheduler_.runUntil(now(), platform::TimerScheduler::Catchup::SkipMissed);
    rearm();
}

void TimerDriver::dispatch(const std::function<void()>& event) {
    scheduler_.runUntil(now(), platform::TimerScheduler::Catchup::SkipMissed);
    event();
    rearm();
}

// The deadline is counted from the fixed origin, so a late ring does not shift the following ones.
// With no timer due the alarm is cancelled, or an old deadline could still ring.
void TimerDriver::rearm() {
    platform::Millis due = 0;
    if (scheduler_.nextDue(due)) {
        alarm_.ringAt(origin_ + std::chrono::milliseconds(due));
    } else {
        alarm_.cancel();
    }
}

}  // namespace app
