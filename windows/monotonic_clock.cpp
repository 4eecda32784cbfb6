// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/monotonic_clock.h"

#include <windows.h>

#include <algorithm>

namespace windows {

// Counts time from its own construction: each reading subtracts origin_ from the performance
// counter and scales by frequency_, both set here.
MonotonicClock::MonotonicClock() {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    frequency_ = f.QuadPart;
    origin_ = counter();
}

std::int64_t MonotonicClock::counter() const {
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    return c.QuadPart;
}

platform::Millis MonotonicClock::now() const { return (counter() - origin_) * 1000 / frequency_; }

std::int64_t MonotonicClock::nanoseconds() const {
    const std::int64_t elapsed = counter() - origin_;
    // At 10 MHz one product would overflow after about 15 minutes; split, 25,000,001 counts give
    // 2,000,000,000 + 500,000,100 ns.
    return elapsed / frequency_ * 1'000'000'000 + elapsed % frequency_ * 1'000'000'000 / frequency_;
}

std::int64_t MonotonicClock::ticksUntil(platform::Millis deadline) const {
    const std::int64_t elapsed = counter() - origin_;
    // In 100 ns units, split so that no product overflows in a long run.
    const std::int64_t nowTicks = elapsed / frequency_ * 10'000'000 + elapsed % frequency_ * 10'000'000 / frequency_;
    // Deadline 5 at 3.2 ms leaves 50,000 - 32,000 = 18,000 units.
    return std::max<std::int64_t>(0, deadline * 10'000 - nowTicks);
}

}  // namespace windows
