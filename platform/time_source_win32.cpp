// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/time_source.h"

#include <windows.h>

namespace platform {
namespace {

TimeOfDay fromSystemTime(const SYSTEMTIME& st) {
    TimeOfDay t;
    t.hour = st.wHour;
    t.minute = st.wMinute;
    t.second = st.wSecond > 59 ? 59 : st.wSecond;
    t.millisecond = st.wMilliseconds;
    return t;
}

}  // namespace

// Windows keeps the zone and daylight saving itself, so every call is current.
TimeOfDay SystemTimeSource::localTime() const {
    SYSTEMTIME st;
    GetLocalTime(&st);
    return fromSystemTime(st);
}

TimeOfDay SystemTimeSource::utcTime() const {
    SYSTEMTIME st;
    GetSystemTime(&st);
    return fromSystemTime(st);
}

}  // namespace platform
