// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small capitals printed as LCD marks (AM, PM, GAME A, MISS), drawn
// pixel by pixel: at 6 or 7 pixels high no outline font stays legible.
#include <QPainter>
#include <string_view>

namespace artgen {

enum class FontHeight { Six = 6, Seven = 7 };

// Draws text with its top-left corner at (x, y) in whole pixels, one blank
// column between letters; returns the width used.
int drawPixelText(QPainter& p, int x, int y, std::string_view text, FontHeight height);
int pixelTextWidth(std::string_view text, FontHeight height);

}  // namespace artgen
