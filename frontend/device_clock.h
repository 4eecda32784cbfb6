// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device's timers on a shell's clock, whatever wakes the shell (a Qt
// alarm, the page's timeout, a waitable timer): each event runs as one
// handler on the device after every timer due by then, so events keep their
// order with the timers, and the shell learns when to wake next. The timers
// run through the held clock (platform/held_clock.h), so a shell held past a
// deadline (a long paint, a long frame) holds the game's time with it.
#include <functional>
#include <optional>

#include "platform/held_clock.h"
#include "platform/timer.h"

namespace frontend {

class DeviceClock {
public:
    explicit DeviceClock(platform::TimerScheduler& scheduler,
                         platform::Millis tolerance = platform::HeldClock::kTolerance)
        : scheduler_(scheduler), held_(scheduler, tolerance) {}

    // `now` is the shell's clock in milliseconds from the scheduler's zero.
    // Runs the timers due by `now`, then `event` (none when the shell's alarm
    // rang), and returns the next deadline on the shell's clock: an absolute
    // time, for an alarm that a late wake-up does not push back. None while
    // no timer runs.
    std::optional<platform::Millis> dispatch(platform::Millis now, const std::function<void()>& event = {});

    // The earliest timer's deadline on the shell's clock, none while no timer runs.
    std::optional<platform::Millis> deadline() const;

    // For the trace: the timers, the holds, and a nominal time on the shell's clock.
    platform::TimerScheduler& scheduler() { return scheduler_; }
    platform::HeldClock& held() { return held_; }

private:
    platform::TimerScheduler& scheduler_;
    platform::HeldClock held_;
};

}  // namespace frontend
