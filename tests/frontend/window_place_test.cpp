// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/window_place.h"

#include "frontend/remembered_place.h"

#include "frontend/view_geometry.h"
#include "frontend/zoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the functions that place a window among several screens, using plain rectangles of left,
// top, width and height. The tests start with whether a window can be reached at all, go on to
// moving it wholly onto a screen, centring it over another and limiting its growth, and end with
// restoring a remembered place, which combines the first two rules. Most cases after this test
// read the shared kScreens, and their expected numbers follow from its edges, so changing a screen
// there means working them out again.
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

// Two screens side by side, the left one with a panel along its bottom, the
// right one lower and smaller.
const std::vector<lcd::Rect> kScreens{{0, 0, 1920, 1050}, {1920, 200, 1280, 800}};

TEST(WindowPlace, AWindowIsPutWhollyOnTheScreenItCoversMostMovedTheLeast) {
    struct Case {
        const char* what;
        lcd::Rect window;
        frontend::Point expected;
    };
    // The larger covered area picks the screen, then left and top are clamped separately. At left
    // 1500 the window has 420 px on the left screen and 346 on the right, so it moves to 1920 -
    // 766 = 1154. In the panel case the top becomes 1050 - 416 = 634.
    const Case cases[] = {
        {"wholly on the left screen already", {100, 100, 766, 416}, {100, 100}},
        {"past the left edge and into the panel, 120 x 80 px showing", {-646, 970, 766, 416}, {0, 634}},
        {"mostly on the right screen", {2900, 100, 766, 416}, {2434, 200}},
        {"across both, more on the left", {1500, 300, 766, 416}, {1154, 300}},
        {"on no screen: the nearest", {5000, 500, 766, 416}, {2434, 500}},
        {"above everything: the nearest", {300, -2000, 766, 416}, {300, 0}},
        {"larger than its screen: its top-left", {2000, 500, 1532, 832}, {1920, 200}},
    };
    for (const Case& c : cases) {
        const lcd::Rect placed = frontend::wholeOnScreen(c.window, kScreens);
        EXPECT_EQ(placed.left, c.expected.x) << c.what;
        EXPECT_EQ(placed.top, c.expected.y) << c.what;
        // The size has to survive even in the last case, where 1532 x 832 exceeds the 1280 x 800
        // screen: placing moves a window but does not shrink it.
        EXPECT_EQ(placed.width, c.window.width) << c.what;
        EXPECT_EQ(placed.height, c.window.height) << c.what;
    }
    const lcd::Rect alone{-500, -500, 766, 416};
    EXPECT_EQ(frontend::wholeOnScreen(alone, {}).left, -500) << "no screen known: left where it is";
}

TEST(WindowPlace, AWindowOpensCentredOverAnotherAndWhollyOnAScreen) {
    // Half the difference in size is added to each coordinate: 100 + (766 - 640) / 2 = 163 and 100
    // + (416 - 480) / 2 = 68.
    const lcd::Rect over = frontend::centredOver(640, 480, {100, 100, 766, 416}, kScreens);
    EXPECT_EQ(over.left, 163);
    EXPECT_EQ(over.top, 68);
    // Centring alone would give 1563, -32. That rectangle covers 357 px of the left screen's width
    // and 283 of the right's, so it is pulled back to 1920 - 640 = 1280 and down to 0.
    const lcd::Rect byTheEdge = frontend::centredOver(640, 480, {1500, 0, 766, 416}, kScreens);
    EXPECT_EQ(byTheEdge.left, 1280) << "the device across both screens, more on the left";
    EXPECT_EQ(byTheEdge.top, 0);
}

TEST(WindowPlace, AWindowGrowsByItsBorderNoFartherThanItsScreensEdges) {
    struct Case {
        const char* what;
        lcd::Rect window;
        int now, expected;
    };
    // The top-left corner stays put and the tighter axis decides, rounded down: from left 1000
    // there are 920 px, and 920 * 100 / 766 gives 120. Near the panel 350 px would allow just 84
    // %, so the current 100 is kept.
    const Case cases[] = {
        {"at the top-left: the screen's width", {0, 0, 766, 416}, 100, 250},
        {"near the right edge", {1000, 0, 766, 416}, 100, 120},
        {"near the panel", {0, 700, 766, 416}, 100, 100},
        {"already past the edges: kept, never shrunk", {1000, 500, 1149, 624}, 150, 150},
        {"on the right screen, measured from its own edges", {2000, 300, 766, 416}, 100, 156},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frontend::largestPercentInPlace(766, 416, c.window, c.now, kScreens), c.expected) << c.what;
    // Here the screen would allow 13054 %, which leaves kMostZoom as the limit.
    const std::vector<lcd::Rect> huge{{0, 0, 100000, 100000}};
    EXPECT_EQ(frontend::largestPercentInPlace(766, 416, {0, 0, 766, 416}, 100, huge), frontend::kMostZoom);
}

TEST(WindowPlace, ARememberedPlaceIsTakenWhollyOnItsScreenOnlyWhileTheUserCanReachIt) {
    struct Case {
        const char* what;
        lcd::Rect opened;
        std::optional<lcd::Rect> expected;
    };
    const Case cases[] = {
        {"as it was left", {100, 100, 766, 416}, lcd::Rect{100, 100, 766, 416}},
        {"half under the panel: pulled up", {100, 900, 766, 416}, lcd::Rect{100, 634, 766, 416}},
        {"on the right screen, past its edge", {2800, 300, 766, 416}, lcd::Rect{2434, 300, 766, 416}},
        {"a corner of 48 px left of it", {-718, 10, 766, 416}, lcd::Rect{0, 10, 766, 416}},
        {"47 px: the centred place stands", {-719, 10, 766, 416}, std::nullopt},
        {"a monitor unplugged", {5000, 5000, 766, 416}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto place = frontend::restoredPlace(c.opened, kScreens);
        // An assertion that stops the test, because the comparison below dereferences c.expected
        // on the strength of place having a value.
        ASSERT_EQ(place.has_value(), c.expected.has_value()) << c.what;
        if (place) {
            EXPECT_EQ(std::pair(place->left, place->top), std::pair(c.expected->left, c.expected->top)) << c.what;
        }
    }
    EXPECT_FALSE(frontend::restoredPlace({100, 100, 766, 416}, {})) << "no screens: none to reach";
}

}  // namespace
