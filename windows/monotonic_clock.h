// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session's clock on Windows: the performance counter, in milliseconds
// from the program's start (the scheduler's zero).
#include <cstdint>

#include "platform/timer.h"

namespace windows {

class MonotonicClock {
public:
    MonotonicClock();
    platform::Millis now() const;
    // The same, in nanoseconds (the trace's).
    std::int64_t nanoseconds() const;
    // From now until `deadline` on this clock, in 100 ns units (none when past).
    std::int64_t ticksUntil(platform::Millis deadline) const;

private:
    std::int64_t counter() const;
    std::int64_t frequency_;
    std::int64_t origin_;
};

}  // namespace windows
