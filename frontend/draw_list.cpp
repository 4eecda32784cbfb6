// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/draw_list.h"

#include <algorithm>

namespace frontend {

// Works out which pictures a shell paints for an area. drawList() takes the visible items in index
// order, then the marks, places each through the geometry and keeps those whose device rectangle
// overlaps the area. Right and bottom edges are exclusive, so rectangles that merely touch share
// no pixel.
bool overlap(const lcd::Rect& a, const lcd::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// An empty rectangle still counts by its corner: {0,0,0,0} with {10,10,5,5} gives {0,0,15,15}.
lcd::Rect unite(const lcd::Rect& a, const lcd::Rect& b) {
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    return {left, top, std::max(a.left + a.width, b.left + b.width) - left,
            std::max(a.top + a.height, b.top + b.height) - top};
}

std::vector<DrawnPicture> drawList(const lcd::Screen& screen, const StateMarks& marks, const ViewGeometry& geometry,
                                   const lcd::Rect& area) {
    std::vector<DrawnPicture> list;
    const auto add = [&](int picture, const lcd::Rect& model) {
        const lcd::Rect r = geometry.deviceRect(model);
        // The test uses device pixels, as the area does, so the model rectangle is converted
        // first.
        if (overlap(r, area)) list.push_back({picture, r});
    };
    for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
        const auto item = static_cast<lcd::Item>(i);
        if (const auto picture = screen.pictureOf(item)) add(lcd::index(*picture), lcd::info(item).rect);
    }
    // The marks over the case, each a picture of its own after the items'.
    const bool closed = screen.visible(lcd::Item::Im_Front);
    const int first = static_cast<int>(lcd::kItemCount);
    if (!marks.paused.empty()) add(first + markPicture(false, closed), kPausedMark);
    if (marks.muted) add(first + markPicture(true, closed), kMutedMark);
    return list;
}

}  // namespace frontend
