// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the device's timers in real time: one alarm armed at the earliest
// deadline, to the microsecond, so nothing runs while no timer is due and
// every firing comes on its nominal time. Where the thread was held past a
// deadline, the game's clock was held with it (platform/held_clock.h).
#include <QObject>

#include <functional>

#include "drivers/precise_alarm.h"
#include "drivers/trace.h"
#include "platform/held_clock.h"
#include "platform/timer.h"

namespace drivers {

class TimerDriver : public QObject {
public:
    // `origin` is the scheduler's millisecond 0; `trace`, when there is one,
    // records every firing and outlives the driver.
    TimerDriver(platform::TimerScheduler& scheduler, TraceClock::time_point origin, Trace* trace);
    ~TimerDriver() override;

    // Milliseconds of the monotonic clock from the origin.
    platform::Millis now() const;

    // Runs `event` as one handler on the device: first every timer already
    // due, so events keep their order with the timers, then the event, then
    // the alarm for the next deadline.
    void dispatch(const std::function<void()>& event);

private:
    void fire();
    void rearm();
    platform::TimerScheduler& scheduler_;
    platform::HeldClock clock_;
    // The alarm rings at whole milliseconds from the origin.
    TraceClock::time_point origin_;
    PreciseAlarm alarm_;
};

}  // namespace drivers
