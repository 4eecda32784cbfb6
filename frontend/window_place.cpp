// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/window_place.h"

#include <algorithm>

#include "frontend/zoom.h"

namespace frontend {
namespace {

struct Overlap {
    int width, height;
};

Overlap overlap(const lcd::Rect& a, const lcd::Rect& b) {
    return {std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left),
            std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top)};
}

// How far apart two rectangles lie, along the axis where they are apart the most.
int gap(const lcd::Rect& a, const lcd::Rect& b) {
    const Overlap o = overlap(a, b);
    return std::max({-o.width, -o.height, 0});
}

long long coveredArea(const lcd::Rect& window, const lcd::Rect& screen) {
    const Overlap o = overlap(window, screen);
    return o.width > 0 && o.height > 0 ? static_cast<long long>(o.width) * o.height : 0;
}

// Along one axis: the least move that puts [start, start + size) within
// [areaStart, areaStart + areaSize), or its start at areaStart where it is the longer.
int within(int start, int size, int areaStart, int areaSize) {
    return std::max(areaStart, std::min(start, areaStart + areaSize - size));
}

}  // namespace

bool reachable(const lcd::Rect& window, std::span<const lcd::Rect> screens) {
    return std::any_of(screens.begin(), screens.end(), [&](const lcd::Rect& s) {
        const Overlap o = overlap(window, s);
        return o.width >= std::min(kReachable, window.width) && o.height >= std::min(kReachable, window.height);
    });
}

const lcd::Rect& screenOf(const lcd::Rect& window, std::span<const lcd::Rect> screens) {
    // Covering more beats covering less; among screens covered by none, the nearer wins.
    const auto better = [&](const lcd::Rect& a, const lcd::Rect& b) {
        const long long areaA = coveredArea(window, a), areaB = coveredArea(window, b);
        if (areaA != areaB) return areaA > areaB;
        return gap(window, a) < gap(window, b);
    };
    return *std::min_element(screens.begin(), screens.end(), better);
}

lcd::Rect wholeOnScreen(const lcd::Rect& window, std::span<const lcd::Rect> screens) {
    if (screens.empty()) return window;
    const lcd::Rect& s = screenOf(window, screens);
    return {within(window.left, window.width, s.left, s.width), within(window.top, window.height, s.top, s.height),
            window.width, window.height};
}

lcd::Rect centredOver(int width, int height, const lcd::Rect& over, std::span<const lcd::Rect> screens) {
    const lcd::Rect centred{over.left + (over.width - width) / 2, over.top + (over.height - height) / 2, width, height};
    return wholeOnScreen(centred, screens);
}

int largestPercentInPlace(int width, int height, const lcd::Rect& window, int now,
                          std::span<const lcd::Rect> screens) {
    if (screens.empty()) return now;
    const lcd::Rect& s = screenOf(window, screens);
    const int roomWidth = s.left + s.width - window.left;
    const int roomHeight = s.top + s.height - window.top;
    const int fits = std::min(roomWidth * 100 / width, roomHeight * 100 / height);
    return std::clamp(fits, now, std::max(now, kMostZoom));
}

}  // namespace frontend
