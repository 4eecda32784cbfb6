// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/device_clock.h"

namespace frontend {

std::optional<platform::Millis> DeviceClock::dispatch(platform::Millis now, const std::function<void()>& event) {
    held_.runUntil(now);
    if (event) event();
    // After the event: it may have started, stopped or restarted a timer.
    return deadline();
}

std::optional<platform::Millis> DeviceClock::deadline() const {
    platform::Millis due = 0;
    if (!scheduler_.nextDue(due)) return std::nullopt;
    return held_.toWall(due);
}

}  // namespace frontend
