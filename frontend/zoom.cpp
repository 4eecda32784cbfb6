// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/zoom.h"

#include <algorithm>

namespace frontend {

// Walks the ascending zoom steps, or divides the room by the size, to find a zoom that fits.
int zoomStep(int percent, int direction, int largest) {
    int chosen = percent;
    for (int step : kZoomSteps) {
        if (step > largest) break;
        if (direction > 0 && step > percent) return step;
        // Keeps overwriting, so the last smaller step wins: 220 goes down to 200, not 100.
        if (direction < 0 && step < percent) chosen = step;
    }
    return chosen;
}

int largestFittingZoom(int width, int height, int availableWidth, int availableHeight) {
    int largest = kNoZoom;
    for (int step : kZoomSteps) {
        if (width * step <= availableWidth * 100 && height * step <= availableHeight * 100) largest = step;
    }
    return largest;
}

int largestFittingPercent(int width, int height, int availableWidth, int availableHeight) {
    // Rounds down so the tighter side still fits: 500 x 300 in 1000 x 500 gives min(200, 166) =
    // 166.
    const int percent = std::min(availableWidth * 100 / width, availableHeight * 100 / height);
    return std::clamp(percent, kNoZoom, kMostZoom);
}

}  // namespace frontend
