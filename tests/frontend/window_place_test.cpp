// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/window_place.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(WindowPlace, AWindowIsReachableWhenACornerOfItLiesOnOneScreen) {
    // Two screens side by side, the right one lower and smaller.
    const std::vector<lcd::Rect> screens{{0, 0, 1920, 1050}, {1920, 200, 1280, 800}};
    struct Case {
        lcd::Rect window;
        bool reachable;
    };
    const Case cases[] = {
        {{100, 100, 316, 416}, true},
        {{1900, 300, 316, 416}, true},     // across both
        {{-268, 10, 316, 416}, true},      // 48 px left on screen
        {{-269, 10, 316, 416}, false},     // 47
        {{2000, -300, 316, 416}, false},   // above the right screen, beside the left one
        {{3180, 900, 316, 416}, false},    // past the right screen's corner
        {{5000, 5000, 316, 416}, false},   // a screen unplugged
        {{10, 1040, 316, 416}, false},     // 10 px of it
        {{100, 100, 20, 20}, true},        // smaller than a corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(frontend::reachable(c.window, screens), c.reachable) << c.window.left << "," << c.window.top;
}

}  // namespace
