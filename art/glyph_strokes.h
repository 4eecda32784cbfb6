// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small capital drawn larger than 1x: the skeleton of its pixel drawing
// stroked one model pixel wide, so its curves and diagonals are drawn at the
// scale rather than as enlarged pixel steps. The skeleton is fitted to whole
// device pixels (every stroke the same whole number of pixels wide, straight
// strokes on pixel edges), so the letters stay crisp and evenly heavy at any
// scale, within the pixels their 1x blocks cover.
#include <QPainter>
#include <string_view>

#include "art/pixel_grid.h"

namespace art {

// A skeleton is a path over the centres of the letter's pixels, (0, 0) the
// top left one: "M x y" starts a stroke, "L x y" runs straight to a point,
// "Q cx cy x y" curves toward a control point. Strokes end square, half a
// pixel past their last point, as a row of pixels does.
struct Skeleton {
    std::string_view squareEnded;
    // Strokes that end flat at their points, tucked inside the strokes they
    // meet (the M's diagonals, which would poke out of its stems).
    std::string_view flatEnded = {};
};

// Strokes the letter of `columns` x `rows` pixels with its top-left pixel at
// model pixel (x, y).
void strokeSkeleton(QPainter& p, const PixelGrid& grid, int x, int y, int columns, int rows, const Skeleton& skeleton);

}  // namespace art
