// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/window_zoom.h"

#include <algorithm>
#include <cmath>

#include "frontend/window_place.h"

namespace frontend {

bool WindowZoom::set(int percent) {
    if (percent == percent_) return false;
    percent_ = percent;
    return true;
}

int WindowZoom::toScreen(int modelUnits) const {
    return percent_ == kNoZoom ? modelUnits : static_cast<int>(std::lround(modelUnits * percent_ / 100.0));
}

int WindowZoom::toModel(int screenPixels) const {
    return percent_ == kNoZoom ? screenPixels : static_cast<int>(std::lround(screenPixels * 100.0 / percent_));
}

Size WindowZoom::windowSize(int clientWidth) const { return {toScreen(clientWidth), toScreen(lcd::kHeight)}; }

lcd::Rect WindowZoom::openedAt(int left, int top) const {
    return {left, top, toScreen(lcd::kOpenedWidth), toScreen(lcd::kHeight)};
}

int WindowZoom::largestStep(Size room) {
    return largestFittingZoom(lcd::kOpenedWidth, lcd::kHeight, room.width, room.height);
}

int WindowZoom::largestPercent(Size room) {
    return largestFittingPercent(lcd::kOpenedWidth, lcd::kHeight, room.width, room.height);
}

int WindowZoom::fitting(int percent, Size room) {
    // A step fits exactly when it is no larger than the largest percent.
    return percent > largestPercent(room) ? largestStep(room) : std::max(percent, kNoZoom);
}

int WindowZoom::step(int direction, Size room) const { return zoomStep(percent_, direction, largestStep(room)); }

std::optional<double> WindowZoom::scaleAhead(Size room, double pixelRatio) const {
    const int next = step(+1, room);
    if (next == percent_) return std::nullopt;
    return ViewGeometry::zoomed(next, pixelRatio).scale;
}

ViewGeometry WindowZoom::view(bool fullScreen, int clientWidth, Size window, double pixelRatio) const {
    if (fullScreen) return ViewGeometry::fitted(clientWidth, lcd::kHeight, window.width, window.height, pixelRatio);
    return ViewGeometry::zoomed(percent_, pixelRatio);
}

ResizeEdges WindowZoom::gripAt(double x, double y, Size window, bool fullScreen) {
    // Inside is where the point rounds (halves away from 0) to one of the window's pixels.
    const auto inside = [](double v, int length) {
        const long pixel = std::lround(v);
        return pixel >= 0 && pixel < length;
    };
    if (fullScreen || !inside(x, window.width) || !inside(y, window.height)) return ResizeEdges::None;
    const bool right = x >= window.width - kGripWidth;
    const bool bottom = y >= window.height - kGripWidth;
    return static_cast<ResizeEdges>((right ? 1 : 0) | (bottom ? 2 : 0));
}

void WindowZoom::startResize(ResizeEdges edges, double x, double y, Size window) {
    resizing_ = edges;
    grabX_ = window.width - x;
    grabY_ = window.height - y;
    before_ = percent_;
}

int WindowZoom::largestResizePercent(Size room) const { return largestPercent(room); }

int WindowZoom::largestResizePercent(Size room, int left, int top, std::span<const lcd::Rect> freeAreas) const {
    return std::min(largestPercent(room),
                    largestPercentInPlace(lcd::kOpenedWidth, lcd::kHeight, openedAt(left, top), before_, freeAreas));
}

bool WindowZoom::followResize(double x, double y, int clientWidth, int largest) {
    // The size the pointer asks for, as a zoom along each edge it moves; the
    // corner follows the farther of the two, so the window never falls
    // behind the pointer. The aspect is kept: one zoom makes both sides.
    const double byWidth = (x + grabX_) * 100.0 / clientWidth;
    const double byHeight = (y + grabY_) * 100.0 / lcd::kHeight;
    const double ratio = resizing_ == ResizeEdges::Corner ? std::max(byWidth, byHeight)
                         : resizing_ == ResizeEdges::Right ? byWidth
                                                           : byHeight;
    return set(std::clamp(static_cast<int>(std::lround(ratio)), kNoZoom, largest));
}

std::optional<int> WindowZoom::endResize() {
    const bool wasResizing = resizing();
    resizing_ = ResizeEdges::None;
    // Told once, not at each move: the settings file is written once per resize.
    if (!wasResizing || percent_ == before_) return std::nullopt;
    return percent_;
}

}  // namespace frontend
