// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monitors as frontend/window_place.h takes them, in screen pixels: the
// rules work in any one unit, and a per-monitor DPI aware program has every
// place and size in the screens' own pixels.
#include <windows.h>

#include <vector>

#include "lcd/catalogue.h"

namespace windows {

lcd::Rect toRect(const RECT& r);

// Each monitor's work area (outside the taskbar and the docked bars).
std::vector<lcd::Rect> workAreas();

// The monitor a window lies on (the one it covers most, the nearest else).
struct Monitor {
    lcd::Rect whole;
    lcd::Rect work;
};
Monitor monitorOf(HWND window);

}  // namespace windows
