// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time of day, injectable so that the rules never read the wall clock
// themselves: the clock display uses local time, the spawn reseed UTC.
namespace platform {

struct TimeOfDay {
    int hour = 0;         // 0..23
    int minute = 0;       // 0..59
    int second = 0;       // 0..59
    int millisecond = 0;  // 0..999

    unsigned millisSinceMidnight() const {
        return ((static_cast<unsigned>(hour) * 60u + static_cast<unsigned>(minute)) * 60u +
                static_cast<unsigned>(second)) * 1000u + static_cast<unsigned>(millisecond);
    }
};

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual TimeOfDay localTime() const = 0;
    virtual TimeOfDay utcTime() const = 0;
};

// The computer's clock, read afresh at every call so that changes of the
// system time, the time zone or daylight saving show at once.
class SystemTimeSource final : public TimeSource {
public:
    TimeOfDay localTime() const override;
    TimeOfDay utcTime() const override;
};

}  // namespace platform
