// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/pixel_grid.h"

#include <algorithm>

#include "lcd/scale.h"

namespace art {

// Scales model rectangles to whole device pixels, then divides by the scale, so the painter's own
// scaling puts their edges back on pixel edges.
QRectF PixelGrid::block(const lcd::Rect& r) const { return toModel(lcd::scaled(r, scale_)); }

// Without the minimum, a thin mark could round away to nothing.
int PixelGrid::span(int modelPixels) const { return std::max(1, lcd::scaled(modelPixels, scale_)); }

int PixelGrid::edge(int coordinate) const { return lcd::scaled(coordinate, scale_); }

QRectF PixelGrid::toModel(const lcd::Rect& d) const {
    return QRectF(toModel(d.left), toModel(d.top), toModel(d.width), toModel(d.height));
}

}  // namespace art
