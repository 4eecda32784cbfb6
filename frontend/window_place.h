// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a window may lie on the screens: whether a remembered place is still
// one the user can reach (the screens may have changed since: a monitor
// unplugged, a smaller resolution), and the places that keep a window wholly
// on a screen's free area (outside the panels) as it grows, is restored or
// opens over another.
#include <span>

#include "lcd/catalogue.h"

namespace frontend {

// Enough of `window` lies on one screen's free area to be seen and dragged
// back: a corner of at least kReachable pixels each way (less for a smaller window).
inline constexpr int kReachable = 48;
bool reachable(const lcd::Rect& window, std::span<const lcd::Rect> screens);

// The screen `window` lies on: the one it covers most, or the nearest where
// it covers none. `screens` holds at least one.
const lcd::Rect& screenOf(const lcd::Rect& window, std::span<const lcd::Rect> screens);
// `window` moved the least that puts it wholly on the free area of its
// screen; its top-left at the area's where it is the larger. Unmoved with no screens.
lcd::Rect wholeOnScreen(const lcd::Rect& window, std::span<const lcd::Rect> screens);
// A window of `width` x `height` centred over `over`, wholly on a screen.
lcd::Rect centredOver(int width, int height, const lcd::Rect& over, std::span<const lcd::Rect> screens);
// The largest whole percent at which a window of `width` x `height` at
// 100 %, now `window` at `now` percent, fits between its top-left and its
// screen's right and bottom edges; never less than `now` (a window may always
// shrink), nor more than kMostZoom. `now` with no screens.
int largestPercentInPlace(int width, int height, const lcd::Rect& window, int now,
                          std::span<const lcd::Rect> screens);

}  // namespace frontend
