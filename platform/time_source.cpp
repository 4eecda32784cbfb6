// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/time_source.h"

#include <ctime>
#include <sys/time.h>

namespace platform {
namespace {

TimeOfDay read(bool local) {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    std::tm parts{};
    const std::time_t secs = tv.tv_sec;
    if (local) {
        tzset();  // pick up a changed TZ or zone file
        localtime_r(&secs, &parts);
    } else {
        gmtime_r(&secs, &parts);
    }
    TimeOfDay t;
    t.hour = parts.tm_hour;
    t.minute = parts.tm_min;
    t.second = parts.tm_sec > 59 ? 59 : parts.tm_sec;  // a leap second reads as :59
    t.millisecond = static_cast<int>(tv.tv_usec / 1000);
    return t;
}

}  // namespace

TimeOfDay SystemTimeSource::localTime() const { return read(true); }
TimeOfDay SystemTimeSource::utcTime() const { return read(false); }

}  // namespace platform
