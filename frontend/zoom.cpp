// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/zoom.h"

#include <algorithm>

namespace frontend {

bool isZoomStep(int percent) { return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end(); }

int zoomStep(int percent, int direction, int largest) {
    int chosen = percent;
    for (int step : kZoomSteps) {
        if (step > largest) break;
        if (direction > 0 && step > percent) return step;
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

}  // namespace frontend
