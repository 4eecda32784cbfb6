// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small capitals printed as LCD marks (AM, PM, GAME A, MISS). At 1x and
// below they are drawn pixel by pixel: at 6 or 7 pixels high no outline font
// stays legible. Larger, each letter is drawn as a shape at the scale, the
// same letter in the same place at the same weight.
#include <QPainter>
#include <string_view>

#include "art/pixel_grid.h"

namespace art {

enum class FontHeight { Six = 6, Seven = 7 };

// Draws text with its top-left corner at (x, y) in whole model pixels, one
// blank column between letters; returns the width used.
int drawPixelText(QPainter& p, const PixelGrid& grid, int x, int y, std::string_view text, FontHeight height);
int pixelTextWidth(std::string_view text, FontHeight height);

}  // namespace art
