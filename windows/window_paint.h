// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Painting the companion windows at their monitor's scale: their places and
// letters are laid out in logical pixels, and drawn in the screen's.
#include <windows.h>

#include <string_view>

#include "lcd/catalogue.h"
#include "windows/embedded_pictures.h"

namespace windows {

RECT scaled(const lcd::Rect& r, double ratio);
// Arial `pixelSize` logical pixels high; the caller deletes it.
HFONT arialFont(int pixelSize, bool bold, bool underline, double ratio);
// One line of text in `place`, with DrawTextW's `format` (its alignment).
void drawText(HDC dc, RECT place, std::string_view words, HFONT font, COLORREF colour, UINT format);
// A picture filling `to`, smoothly shrunk where it has more pixels.
void drawPicture(HDC dc, const Picture& picture, const RECT& to);

}  // namespace windows
