// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LCD ink: figures are drawn with antialiasing at several times the size and
// then thresholded, so curves come out smooth while every pixel is either
// ink or paper.
#include <QPainter>
#include <cstdint>
#include <functional>
#include <vector>

#include "art/pixel_grid.h"
#include "lcd/catalogue.h"

namespace art {

struct InkMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;  // 1 = ink, row-major
    bool at(int x, int y) const { return ink[static_cast<std::size_t>(y * width + x)] != 0; }
};

// The painter works in device-window coordinates (model units), so a figure
// is drawn where it appears on the device; whatever falls outside the
// rectangle is cut off. The pen and brush start black; drawing in white
// erases ink. The grid fits the marks that must come out evenly (the digits,
// the letters, the colon) to whole device pixels.
using InkDrawing = std::function<void(QPainter&, const PixelGrid&)>;

// The mask covers lcd::scaled(rect, scale): at scale 1 one pixel per model pixel.
InkMask drawInk(const lcd::Rect& rect, const InkDrawing& draw, double scale = 1.0);

}  // namespace art
