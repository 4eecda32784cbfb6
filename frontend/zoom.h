// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device window's zoom: a few fixed steps, as photo viewers offer, for
// the keys and the menu, and any whole percent between 100 and what the
// screen holds for a window resized by its border.
#include <array>

namespace frontend {

inline constexpr std::array<int, 6> kZoomSteps{100, 150, 200, 250, 300, 400};
inline constexpr int kNoZoom = 100;
// The most a setting may ask: the device ten times over, an 8K screen's width.
inline constexpr int kMostZoom = 1000;

// The step next to `percent` (a step or between two) in `direction` (+1
// larger, -1 smaller), never above `largest`; `percent` itself where there
// is none.
int zoomStep(int percent, int direction, int largest);
// The largest step at which a window `width` x `height` at 100 % fits the
// available area; 100 % when none does.
int largestFittingZoom(int width, int height, int availableWidth, int availableHeight);
// The largest whole percent at which it fits, no more than kMostZoom; 100 %
// when even that does not.
int largestFittingPercent(int width, int height, int availableWidth, int availableHeight);

}  // namespace frontend
