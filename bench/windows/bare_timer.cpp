// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's timer: a bare high-resolution waitable timer,
// armed at absolute deadlines every `period` ms on the performance counter
// and waited on as the program's loop waits (with the window messages, input
// already queued counting), for `seconds`. Each wake-up is traced as a
// firing of "Bare" against its deadline, so trace_report reads it as it
// reads the program's.
// Usage: bare_timer.exe <trace file> [period ms, 25] [seconds, 60]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "windows/monotonic_clock.h"
#include "windows/trace.h"

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bare_timer.exe <trace file> [period ms] [seconds]\n");
        return 2;
    }
    const long long period = argc > 2 ? std::wcstoll(argv[2], nullptr, 10) : 25;
    const long long seconds = argc > 3 ? std::wcstoll(argv[3], nullptr, 10) : 60;
    windows::MonotonicClock clock;
    std::FILE* out = _wfopen(argv[1], L"wb");
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    if (!out || !timer) {
        std::fprintf(stderr, "bare_timer: no trace file or no high-resolution timer\n");
        return 1;
    }
    windows::Trace trace(out, clock);
    for (long long deadline = period; deadline <= seconds * 1000; deadline += period) {
        LARGE_INTEGER due;
        due.QuadPart = -std::max<LONGLONG>(1, clock.ticksUntil(deadline));
        SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE);
        while (MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) != WAIT_OBJECT_0) {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        }
        trace.timerFired("Bare", deadline);
    }
    CloseHandle(timer);
    return 0;
}
