// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/window_paint.h"

#include <cmath>

#include "windows/platform/wide_text.h"

namespace windows {

using winplatform::widen;

// Rounds the edges rather than the width and height, so rectangles that touch in logical pixels
// still touch on the screen. At a ratio of 1.5, left 1 and width 1 give 2 to 3, and its neighbour
// at left 2 gives 3 to 5.
RECT scaled(const lcd::Rect& r, double ratio) {
    const auto at = [ratio](int v) { return static_cast<LONG>(std::lround(v * ratio)); };
    return {at(r.left), at(r.top), at(r.left + r.width), at(r.top + r.height)};
}

HFONT arialFont(int pixelSize, bool bold, bool underline, double ratio) {
    // A negative height asks for the height of the characters, without the internal leading: 12 at
    // a ratio of 1.5 gives -18.
    return CreateFontW(-static_cast<int>(std::lround(pixelSize * ratio)), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE,
                       underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH, L"Arial");
}

void drawText(HDC dc, RECT place, std::string_view words, HFONT font, COLORREF colour, UINT format) {
    HGDIOBJ was = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    // DT_NOPREFIX draws an ampersand as it stands instead of underlining the next letter.
    DrawTextW(dc, widen(words).c_str(), -1, &place, format | DT_TOP | DT_NOPREFIX | DT_SINGLELINE | DT_NOCLIP);
    // The caller can delete the font only once it is no longer selected.
    SelectObject(dc, was);
}

void drawPicture(HDC dc, const Picture& picture, const RECT& to) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ was = SelectObject(source, picture.bitmap);
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, source, 0, 0, picture.width,
               picture.height, SRCCOPY);
    // The bitmap is released from this context so that it can be selected into another at the next
    // drawing.
    SelectObject(source, was);
    DeleteDC(source);
}

}  // namespace windows
