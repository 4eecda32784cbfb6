// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/view_geometry.h"

#include <algorithm>
#include <cmath>

#include "lcd/scale.h"

namespace app {

// Converts between model units, the window's device pixels and Qt's logical pixels. zoomed and
// fitted settle the scale, the ratio and the origin, and the other methods work from those. Going
// to device pixels multiplies by scale and then adds origin; toModel undoes the two in reverse
// order. At 150 % on a ratio of 2 the scale is 3.0.
ViewGeometry ViewGeometry::zoomed(int zoomPercent, double pixelRatio) {
    return ViewGeometry{pixelRatio * zoomPercent / 100.0, pixelRatio, {}};
}

ViewGeometry ViewGeometry::fitted(int width, int height, QSize area, double pixelRatio) {
    const double deviceWidth = area.width() * pixelRatio;
    const double deviceHeight = area.height() * pixelRatio;
    // The smaller ratio keeps both sides inside: 766 x 416 in 1920 x 1080 device pixels gives
    // min(2.507, 2.596), so the width decides.
    const double scale = std::min(deviceWidth / width, deviceHeight / height);
    const QPoint origin(static_cast<int>((deviceWidth - lcd::scaled(width, scale)) / 2),
                        static_cast<int>((deviceHeight - lcd::scaled(height, scale)) / 2));
    return ViewGeometry{scale, pixelRatio, origin};
}

QRect ViewGeometry::deviceRect(const lcd::Rect& model) const {
    const lcd::Rect r = lcd::scaled(model, scale);
    return QRect(r.left, r.top, r.width, r.height).translated(origin);
}

QRect ViewGeometry::logicalRect(const lcd::Rect& model) const {
    const QRect d = deviceRect(model);
    // Edges round outwards, so a partly covered logical pixel is repainted too: at ratio 1.5,
    // device 10 to 20 becomes 6 to 14.
    const int left = static_cast<int>(std::floor(d.left() / pixelRatio));
    const int top = static_cast<int>(std::floor(d.top() / pixelRatio));
    const int right = static_cast<int>(std::ceil((d.left() + d.width()) / pixelRatio));
    const int bottom = static_cast<int>(std::ceil((d.top() + d.height()) / pixelRatio));
    return QRect(left, top, right - left, bottom - top);
}

QRegion ViewGeometry::toDevice(const QRegion& logical) const {
    if (pixelRatio == 1.0) return logical;
    QRegion device;
    for (const QRect& r : logical) {
        const int left = static_cast<int>(std::floor(r.left() * pixelRatio));
        const int top = static_cast<int>(std::floor(r.top() * pixelRatio));
        const int right = static_cast<int>(std::ceil((r.left() + r.width()) * pixelRatio));
        const int bottom = static_cast<int>(std::ceil((r.top() + r.height()) * pixelRatio));
        device += QRect(left, top, right - left, bottom - top);
    }
    return device;
}

QPoint ViewGeometry::toModel(QPointF logical) const {
    // floor, not a bare cast: -0.4 must become -1, outside the model, where a cast would give 0.
    return QPoint(static_cast<int>(std::floor((logical.x() * pixelRatio - origin.x()) / scale)),
                  static_cast<int>(std::floor((logical.y() * pixelRatio - origin.y()) / scale)));
}

QSize ViewGeometry::logicalSize(int width, int height) const {
    return QSize(static_cast<int>(std::ceil(lcd::scaled(width, scale) / pixelRatio)),
                 static_cast<int>(std::ceil(lcd::scaled(height, scale) / pixelRatio)));
}

}  // namespace app
