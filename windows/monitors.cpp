// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/monitors.h"

namespace windows {

namespace {

// Gives monitor rectangles in the left, top, width and height form of lcd::Rect, for the monitor
// of one window or for each one Windows enumerates.
MONITORINFO infoOf(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(monitor, &info);
    return info;
}

BOOL CALLBACK addWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
    reinterpret_cast<std::vector<lcd::Rect>*>(areas)->push_back(toRect(infoOf(monitor).rcWork));
    // FALSE here would end the enumeration early.
    return TRUE;
}

}  // namespace

// Edges 1920 and 3200 give left 1920 and width 1280.
lcd::Rect toRect(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

std::vector<lcd::Rect> workAreas() {
    std::vector<lcd::Rect> areas;
    EnumDisplayMonitors(nullptr, nullptr, addWorkArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
}

Monitor monitorOf(HWND window) {
    const MONITORINFO info = infoOf(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
    return {toRect(info.rcMonitor), toRect(info.rcWork)};
}

}  // namespace windows
