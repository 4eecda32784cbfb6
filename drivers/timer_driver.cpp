// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/timer_driver.h"

namespace drivers {

// Turns the device clock's deadlines into rings of a single alarm. Each ring and each outside
// event goes through clock_.dispatch with the present time, and the deadline it returns goes to
// arm, which sets or cancels the next ring.
TimerDriver::TimerDriver(frontend::DeviceClock& clock, TraceClock::time_point origin, Trace* trace)
    : clock_(clock), origin_(origin), alarm_([this] { arm(clock_.dispatch(now())); }) {
    if (trace) {
        platform::TimerScheduler& scheduler = clock_.scheduler();
        scheduler.beforeFire = [this, trace](const platform::Timer& t, platform::Millis nominal) {
            trace->timerFired(t.name(), clock_.held().toWall(nominal));
        };
        clock_.held().onHold = [trace](platform::Millis hold) { trace->held(hold); };
        scheduler.afterFire = [trace](const platform::Timer& t) { trace->handlerDone(t.name()); };
    }
}

// beforeFire captures this driver, so it must not stay set in a scheduler that is reached through
// a clock the driver only refers to.
TimerDriver::~TimerDriver() {
    clock_.scheduler().beforeFire = nullptr;
    clock_.scheduler().afterFire = nullptr;
}

// The cast drops the fraction: 16.9 ms after the origin reads as 16.
platform::Millis TimerDriver::now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(TraceClock::now() - origin_).count();
}

void TimerDriver::dispatch(const std::function<void()>& event) {
    arm(clock_.dispatch(now(), event));
}

void TimerDriver::arm(std::optional<platform::Millis> deadline) {
    if (deadline) alarm_.ringAt(origin_ + std::chrono::milliseconds(*deadline));
    else alarm_.cancel();
}

}  // namespace drivers
