// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device window's zoom: a few fixed steps, as photo viewers offer, none
// larger than the screen holds.
#include <array>

namespace frontend {

inline constexpr std::array<int, 6> kZoomSteps{100, 150, 200, 250, 300, 400};
inline constexpr int kNoZoom = 100;

bool isZoomStep(int percent);
// The step next to `percent` in `direction` (+1 larger, -1 smaller), never
// above `largest`; `percent` itself where there is none.
int zoomStep(int percent, int direction, int largest);
// The largest step at which a window `width` x `height` at 100 % fits the
// available area; 100 % when none does.
int largestFittingZoom(int width, int height, int availableWidth, int availableHeight);

}  // namespace frontend
