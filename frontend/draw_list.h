// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a shell that draws pictures (the page, the Win32 window) draws of an
// area: each picture that reaches into it, in drawing order, with the device
// pixels it covers. Pictures are numbered as the shells index them: an
// item's picture by lcd::index, then the state marks' after them
// (kItemCount + markPicture).
#include <vector>

#include "frontend/state_marks.h"
#include "frontend/view_geometry.h"
#include "lcd/screen.h"

namespace frontend {

struct DrawnPicture {
    int picture;
    lcd::Rect place;  // device pixels; the shell clips the picture to the area
    bool operator==(const DrawnPicture&) const = default;
};

// The number of pictures a shell indexes: every item's, then the marks'.
inline constexpr int kDrawnPictureCount = static_cast<int>(lcd::kItemCount) + kMarkPictures;

std::vector<DrawnPicture> drawList(const lcd::Screen& screen, const StateMarks& marks, const ViewGeometry& geometry,
                                   const lcd::Rect& area);

// Whether two rectangles share a pixel, and the smallest one holding both.
bool overlap(const lcd::Rect& a, const lcd::Rect& b);
lcd::Rect unite(const lcd::Rect& a, const lcd::Rect& b);

}  // namespace frontend
