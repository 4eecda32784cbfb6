// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/waitable_alarm.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace windows {

namespace {

HANDLE makeTimer(DWORD flags) { return CreateWaitableTimerExW(nullptr, nullptr, flags, TIMER_ALL_ACCESS); }

}  // namespace

WaitableAlarm::WaitableAlarm(const MonotonicClock& clock)
    : clock_(clock), timer_(makeTimer(CREATE_WAITABLE_TIMER_HIGH_RESOLUTION)), highResolution_(timer_ != nullptr) {
    if (!timer_) timer_ = makeTimer(0);
    if (!timer_) throw std::runtime_error("no waitable timer");
}

WaitableAlarm::~WaitableAlarm() { CloseHandle(timer_); }

void WaitableAlarm::arm(std::optional<platform::Millis> deadline) {
    if (!deadline) {
        CancelWaitableTimer(timer_);
        return;
    }
    // The deadline is absolute on the performance counter; the timer is set
    // relative to now from it, since the system's absolute time (UTC) may be
    // moved while the game runs. A due time of 0 is "now": at least one tick.
    LARGE_INTEGER due;
    due.QuadPart = -std::max<LONGLONG>(1, clock_.ticksUntil(*deadline));
    SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE);
}

bool WaitableAlarm::rang() { return WaitForSingleObject(timer_, 0) == WAIT_OBJECT_0; }

}  // namespace windows
