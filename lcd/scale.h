// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's places and sizes are the model's units; drawn `scale` times
// larger (the screen's pixel ratio times the zoom), a rectangle covers the
// device pixels between its edges, each edge rounded on its own. Pictures side
// by side then meet without a gap or an overlap at any scale, and at scale 1
// every rectangle is itself.
#include <cmath>

#include "lcd/catalogue.h"

namespace lcd {

inline int scaled(int coordinate, double scale) { return static_cast<int>(std::lround(coordinate * scale)); }

inline Rect scaled(const Rect& r, double scale) {
    const int left = scaled(r.left, scale);
    const int top = scaled(r.top, scale);
    return Rect{left, top, scaled(r.left + r.width, scale) - left, scaled(r.top + r.height, scale) - top};
}

}  // namespace lcd
