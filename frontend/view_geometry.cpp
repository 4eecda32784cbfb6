// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/view_geometry.h"

#include <algorithm>
#include <cmath>

#include "lcd/scale.h"

namespace frontend {
namespace {

// The whole pixels of a finer grid that a span of a coarser one covers.
lcd::Rect covering(double left, double top, double right, double bottom) {
    // Edges round outward: a span from 1.2 to 3.5 starts at 1 and is 3 wide.
    const int l = static_cast<int>(std::floor(left));
    const int t = static_cast<int>(std::floor(top));
    return lcd::Rect{l, t, static_cast<int>(std::ceil(right)) - l, static_cast<int>(std::ceil(bottom)) - t};
}

}  // namespace

ViewGeometry ViewGeometry::zoomed(int zoomPercent, double pixelRatio) {
    // A zoom of 150 at a pixel ratio of 2 gives a scale of 3, with the origin at 0, 0.
    return ViewGeometry{pixelRatio * zoomPercent / 100.0, pixelRatio, {}};
}

ViewGeometry ViewGeometry::fitted(int width, int height, int areaWidth, int areaHeight, double pixelRatio) {
    const double deviceWidth = areaWidth * pixelRatio;
    const double deviceHeight = areaHeight * pixelRatio;
    // The smaller ratio lets both sides fit: a 100 x 200 model in an 800 x 600 area at pixel ratio
    // 1 gets min(8, 3) = 3, and half the width left over goes to the origin.
    const double scale = std::min(deviceWidth / width, deviceHeight / height);
    const Point origin{static_cast<int>((deviceWidth - lcd::scaled(width, scale)) / 2),
                       static_cast<int>((deviceHeight - lcd::scaled(height, scale)) / 2)};
    return ViewGeometry{scale, pixelRatio, origin};
}

lcd::Rect ViewGeometry::deviceRect(const lcd::Rect& model) const {
    lcd::Rect r = lcd::scaled(model, scale);
    // The origin is already in device pixels, so it is added after scaling.
    r.left += origin.x;
    r.top += origin.y;
    return r;
}

lcd::Rect ViewGeometry::logicalRect(const lcd::Rect& model) const {
    const lcd::Rect d = deviceRect(model);
    // Edges are divided, then rounded outward: at ratio 1.5, device pixels 10 to 20 become 6 to
    // 14, so no touched pixel is left out of a repaint.
    return covering(d.left / pixelRatio, d.top / pixelRatio, (d.left + d.width) / pixelRatio,
                    (d.top + d.height) / pixelRatio);
}

lcd::Rect ViewGeometry::toDevice(const lcd::Rect& r) const {
    return covering(r.left * pixelRatio, r.top * pixelRatio, (r.left + r.width) * pixelRatio,
                    (r.top + r.height) * pixelRatio);
}

Point ViewGeometry::toModel(double x, double y) const {
    // Undoes deviceRect's steps in reverse. floor, unlike a bare cast, takes -0.5 to -1, so a
    // point just outside the model does not land on its first unit.
    return Point{static_cast<int>(std::floor((x * pixelRatio - origin.x) / scale)),
                 static_cast<int>(std::floor((y * pixelRatio - origin.y) / scale))};
}

}  // namespace frontend
