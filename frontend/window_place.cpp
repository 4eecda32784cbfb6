// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/window_place.h"

#include <algorithm>

namespace frontend {

bool reachable(const lcd::Rect& window, std::span<const lcd::Rect> screens) {
    return std::any_of(screens.begin(), screens.end(), [&](const lcd::Rect& s) {
        const int width = std::min(window.left + window.width, s.left + s.width) - std::max(window.left, s.left);
        const int height = std::min(window.top + window.height, s.top + s.height) - std::max(window.top, s.top);
        return width >= std::min(kReachable, window.width) && height >= std::min(kReachable, window.height);
    });
}

}  // namespace frontend
