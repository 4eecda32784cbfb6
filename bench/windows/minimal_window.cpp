// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Kestrune.exe's start: the least a Win32 program does to
// show one 766 x 416 window, with the same trace of when its window is first
// painted (KESTRUNE_TRACE) as the program, through the same message loop.
// Usage: minimal_window.exe [milliseconds to stay open, 2000 if not given]
#include <windows.h>

#include <cstdlib>

#include "windows/message_loop.h"
#include "windows/monotonic_clock.h"
#include "windows/trace.h"
#include "windows/waitable_alarm.h"

namespace {

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            HBRUSH colour = CreateSolidBrush(RGB(0x45, 0x3D, 0x44));
            FillRect(dc, &ps.rcPaint, colour);
            DeleteObject(colour);
            EndPaint(window, &ps);
            return 0;
        }
        case WM_TIMER:
        case WM_CLOSE: PostQuitMessage(0); return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    windows::MonotonicClock clock;
    windows::WaitableAlarm alarm(clock);
    const auto trace = windows::Trace::fromEnvironment(clock);
    WNDCLASSW type{};
    type.lpfnWndProc = windowProcedure;
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.lpszClassName = L"Minimal";
    RegisterClassW(&type);
    RECT size{0, 0, 766, 416};
    AdjustWindowRect(&size, WS_OVERLAPPEDWINDOW, FALSE);
    HWND window = CreateWindowExW(0, L"Minimal", L"Minimal", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  size.right - size.left, size.bottom - size.top, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOW);
    SetTimer(window, 1, __argc > 1 ? std::wcstoul(__wargv[1], nullptr, 10) : 2000, nullptr);
    return windows::runMessageLoop(alarm, [] {}, trace.get());
}
