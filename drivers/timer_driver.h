// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the device's timers in real time: the Qt event source of the device's
// clock (frontend/device_clock.h), which decides what runs and when. Its one
// alarm rings at the earliest deadline, to the microsecond, so nothing runs
// while no timer is due and every firing comes on its nominal time.
#include <QObject>

#include <functional>
#include <optional>

#include "drivers/precise_alarm.h"
#include "drivers/trace.h"
#include "frontend/device_clock.h"
#include "platform/timer.h"

namespace drivers {

class TimerDriver : public QObject {
public:
    // `origin` is the scheduler's millisecond 0; `trace`, when there is one,
    // records every firing and outlives the driver.
    TimerDriver(frontend::DeviceClock& clock, TraceClock::time_point origin, Trace* trace);
    ~TimerDriver() override;

    // Milliseconds of the monotonic clock from the origin.
    platform::Millis now() const;

    // Runs `event` as one handler on the device: first every timer already
    // due, so events keep their order with the timers, then the event, then
    // the alarm for the next deadline.
    void dispatch(const std::function<void()>& event);
    // The alarm for a deadline the clock gave; none while no timer runs.
    void arm(std::optional<platform::Millis> deadline);

private:
    frontend::DeviceClock& clock_;
    // The alarm rings at whole milliseconds from the origin.
    TraceClock::time_point origin_;
    PreciseAlarm alarm_;
};

}  // namespace drivers
