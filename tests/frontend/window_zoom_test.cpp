// SPDX-License-Identifier: GPL-3.0-or-later
// The device window's zoom without a window: its units, what a screen of
// 1280 x 800 holds (167 %, the largest step that fits being 150 %), the view
// it gives, and the resize by the border.
#include "frontend/window_zoom.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using frontend::ResizeEdges;
using frontend::WindowZoom;

// Exercises the zoom arithmetic of the device window with numbers alone, the device being 766 x
// 416 at 100 %, or 386 wide with its case closed. The first tests cover conversion, sizes and the
// choice of a zoom for a screen; the later ones cover the view, the grip band and a resize. A
// resize runs in a fixed order: startResize records the press, followResize changes the percentage
// as the pointer moves, and endResize reports the result if it differs from the start. A zoom
// between the steps is valid, which is why the largest step and the largest percentage are checked
// separately.
constexpr frontend::Size kScreen{1280, 800};
constexpr int kMost = 167;  // 1280 * 100 / 766 and no more

WindowZoom at(int percent) {
    WindowZoom zoom;
    zoom.set(percent);
    return zoom;
}

}  // namespace

TEST(WindowZoomRules, APlaceTheDeviceSetsComesBackAsItWasAtAnyZoomAndSizesRoundToThePixel) {
    for (int percent : {100, 120, 137, 150, 167, 250, 400, 1000}) {
        const WindowZoom zoom = at(percent);
        // The round trip is exact because at 100 % or more a unit spans at least one pixel, so
        // rounding cannot merge two units. At 137 %, 5 units become 6.85, rounded to 7, and 7 /
        // 1.37 = 5.1 comes back as 5. Negative units are included for places left of or above the
        // origin.
        for (int units = -300; units <= 1300; ++units)
            ASSERT_EQ(zoom.toModel(zoom.toScreen(units)), units) << units << " at " << percent << " %";
    }
    struct Case {
        int percent, clientWidth;
        frontend::Size size;
    };
    // Width and height are rounded separately to the nearest pixel: at 137 %, 766 gives 1049.42,
    // so 1049, and 416 gives 569.92, so 570.
    const Case cases[] = {
        {100, 766, {766, 416}}, {137, 766, {1049, 570}}, {137, 386, {529, 570}},
        {kMost, 766, {1279, 695}}, {150, 386, {579, 624}},
    };
    for (const Case& c : cases) {
        const frontend::Size size = at(c.percent).windowSize(c.clientWidth);
        EXPECT_EQ(size.width, c.size.width) << c.percent << " % " << c.clientWidth;
        EXPECT_EQ(size.height, c.size.height) << c.percent << " % " << c.clientWidth;
    }
    // The place is already in screen pixels and passes through unscaled; the size alone is
    // multiplied, 766 * 1.5 = 1149.
    const lcd::Rect opened = at(150).openedAt(10, 20);
    EXPECT_EQ(opened.left, 10);
    EXPECT_EQ(opened.top, 20);
    EXPECT_EQ(opened.width, 1149) << "the opened width, whatever the case shows";
    EXPECT_EQ(opened.height, 624);
}

TEST(WindowZoomRules, AZoomAskedForIsTakenAsItIsUpToWhatTheScreenHoldsAndPastItIsTheLargestStepThatFits) {
    struct Case {
        const char* what;
        int asked;
        frontend::Size room;
        int zoom;
    };
    // The screen's limit is the smaller of its two ratios, rounded down. For 3840 x 2160 these are
    // 501 and 519, so 502 is too much and drops to the step 400 rather than to 501. The result
    // does not go below 100, even where 640 px would hold 83 %.
    const Case cases[] = {
        {"between steps", 137, kScreen, 137},
        {"the most the screen holds", kMost, kScreen, kMost},
        {"one more", kMost + 1, kScreen, 150},
        {"kept from a larger screen", 400, kScreen, 150},
        {"the most a setting holds", 1000, kScreen, 150},
        {"less than 100 %", 99, kScreen, 100},
        {"a 4K screen", 400, {3840, 2160}, 400},
        {"past what a 4K screen holds", 502, {3840, 2160}, 400},
        {"no screen", 150, {}, 100},
        {"a screen smaller than the device", 150, {640, 480}, 100},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowZoom::fitting(c.asked, c.room), c.zoom) << c.what;
    EXPECT_EQ(WindowZoom::largestStep(kScreen), 150);
    EXPECT_EQ(WindowZoom::largestPercent(kScreen), kMost);
    EXPECT_EQ(WindowZoom::largestPercent({}), 100) << "without a screen only 100 % fits";
}

TEST(WindowZoomRules, TheNextStepIsDrawnAheadUntilTheLargestStepThatFits) {
    struct Case {
        int percent;
        double pixelRatio;
        std::optional<double> ahead;
        int down;
    };
    // The scale ahead is the next step times the pixel ratio, so 137 % looks ahead to 150 % just
    // as 100 % does. Stepping down from between steps lands on the step below, 167 to 150, and
    // from 100 it stays.
    const Case cases[] = {
        {100, 1.0, 1.5, 100}, {100, 2.0, 3.0, 100}, {137, 1.0, 1.5, 100},
        {150, 1.0, std::nullopt, 100},   // the largest step that fits
        {kMost, 1.0, std::nullopt, 150},  // past it, from a resize by the border
    };
    for (const Case& c : cases) {
        const WindowZoom zoom = at(c.percent);
        EXPECT_EQ(zoom.scaleAhead(kScreen, c.pixelRatio), c.ahead) << c.percent << " % x " << c.pixelRatio;
        EXPECT_EQ(zoom.step(-1, kScreen), c.down) << c.percent;
    }
    EXPECT_EQ(at(100).scaleAhead({3840, 2160}, 1.0), 1.5);
    EXPECT_EQ(at(400).scaleAhead({3840, 2160}, 1.0), std::nullopt) << "no step beyond the last";
}

TEST(WindowZoomRules, TheViewIsTheZoomOrInFullScreenTheLargestFitCentredWhateverTheZoom) {
    // The roomy 5000 x 5000 window shows that the size is ignored outside full screen: 1.25 * 1.5
    // = 1.875.
    const frontend::ViewGeometry zoomed = at(150).view(false, 766, {5000, 5000}, 1.25);
    EXPECT_DOUBLE_EQ(zoomed.scale, 1.875) << "the pixel ratio times the zoom, whatever the window's size";
    EXPECT_EQ(zoomed.origin.x, 0);
    EXPECT_EQ(zoomed.origin.y, 0);
    for (int percent : {100, 250}) {
        const frontend::ViewGeometry full = at(percent).view(true, 386, kScreen, 1.0);
        EXPECT_DOUBLE_EQ(full.scale, 800.0 / 416) << "the closed case as high as the screen at " << percent << " %";
        // The picture is about 742 px wide, leaving about 269 on either side. The tolerance of one
        // pixel leaves room for an origin rounded to a whole pixel.
        EXPECT_NEAR(full.origin.x, (1280 - 386 * 800.0 / 416) / 2, 1.0) << "centred";
        EXPECT_EQ(full.origin.y, 0);
    }
}

TEST(WindowZoomRules, TheBandAlongTheRightAndBottomEdgesResizesAndIsNoneInFullScreen) {
    struct Case {
        double x, y;
        bool fullScreen;
        ResizeEdges edges;
    };
    // The band is 6 px deep, so in a width of 766 it starts at 760, and 759 is outside. The
    // fractional cases fit a pointer rounded to the nearest pixel first: 765.4 is pixel 765, while
    // 765.6 is 766 and already past the window.
    const Case cases[] = {
        {765, 415, false, ResizeEdges::Corner}, {760, 410, false, ResizeEdges::Corner},
        {762, 200, false, ResizeEdges::Right},  {300, 412, false, ResizeEdges::Bottom},
        {759, 200, false, ResizeEdges::None},   {300, 409, false, ResizeEdges::None},
        {765.4, 200, false, ResizeEdges::Right},  // the window's last pixel
        {765.6, 200, false, ResizeEdges::None},   // past it
        {-0.4, 413, false, ResizeEdges::Bottom},  // the first
        {-0.5, 413, false, ResizeEdges::None},    // before it
        {300, 416, false, ResizeEdges::None},     {765, 415, true, ResizeEdges::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowZoom::gripAt(c.x, c.y, {766, 416}, c.fullScreen), c.edges) << c.x << ", " << c.y;
}

TEST(WindowZoomRules, TheCornerAndEachEdgeFollowThePointerAtTheDevicesAspect) {
    struct Case {
        const char* what;
        ResizeEdges edges;
        double pressX, pressY;  // 3 px inside the band's outer edge: the edge keeps that distance
        double toX, toY;
        int clientWidth, zoom;
    };
    // The 3 px between press and edge are added back before dividing: (1046 + 3) / 766 is 136.9 %,
    // rounded to 137. The corner takes the larger of the two axes, so in the second case the
    // height wins, 570 / 416 against 803 / 766. A single edge ignores the other coordinate.
    const Case cases[] = {
        {"the corner", ResizeEdges::Corner, 763, 413, 1046, 500, 766, 137},
        {"the corner pulled farther down than right", ResizeEdges::Corner, 763, 413, 800, 567, 766, 137},
        {"the right edge", ResizeEdges::Right, 763, 200, 1046, 10, 766, 137},
        {"the bottom edge", ResizeEdges::Bottom, 300, 413, 10, 567, 766, 137},
        {"the closed case's right edge", ResizeEdges::Right, 383, 200, 526, 200, 386, 137},
        {"pushed in past 100 %", ResizeEdges::Corner, 763, 413, 400, 200, 766, 100},
        {"pulled past what may fit", ResizeEdges::Corner, 763, 413, 3000, 3000, 766, kMost},
    };
    for (const Case& c : cases) {
        WindowZoom zoom;
        zoom.startResize(c.edges, c.pressX, c.pressY, zoom.windowSize(c.clientWidth));
        EXPECT_TRUE(zoom.resizing()) << c.what;
        // The return value says whether the zoom changed. Pushing in from 100 % stays at 100, so
        // that case reports no change here and no result from endResize.
        EXPECT_EQ(zoom.followResize(c.toX, c.toY, c.clientWidth, kMost), c.zoom != 100) << c.what;
        EXPECT_EQ(zoom.percent(), c.zoom) << c.what;
        EXPECT_FALSE(zoom.followResize(c.toX, c.toY, c.clientWidth, kMost)) << c.what << ": the same place again";
        EXPECT_EQ(zoom.endResize(), c.zoom == 100 ? std::nullopt : std::optional<int>(c.zoom)) << c.what;
        EXPECT_FALSE(zoom.resizing()) << c.what;
    }
}

TEST(WindowZoomRules, AResizeTellsItsZoomOnceAndOnlyWhenItEndsElsewhereThanItBegan) {
    WindowZoom zoom = at(137);
    zoom.startResize(ResizeEdges::Corner, 1046, 567, zoom.windowSize(766));
    // (1246 + 3) / 766 gives 163 %, still under kMost, so both moves count as changes although the
    // second cancels the first.
    EXPECT_TRUE(zoom.followResize(1246, 567, 766, kMost));
    EXPECT_TRUE(zoom.followResize(1046, 567, 766, kMost));
    EXPECT_EQ(zoom.percent(), 137);
    EXPECT_EQ(zoom.endResize(), std::nullopt) << "back where it began";
    zoom.startResize(ResizeEdges::Right, 1046, 200, zoom.windowSize(766));
    zoom.followResize(866, 200, 766, kMost);
    EXPECT_EQ(zoom.endResize(), 113);
    EXPECT_EQ(zoom.endResize(), std::nullopt) << "once";
}

TEST(WindowZoomRules, AResizeGrowsNoFartherThanTheScreensEdgesFromWhereTheWindowIsButMayAlwaysShrink) {
    const std::vector<lcd::Rect> free{{0, 0, 1280, 800}};
    struct Case {
        const char* what;
        int zoom, left, top, largest;
    };
    // The room is measured from the window's left and top: from 300, 980 px are left, and 980 *
    // 100 / 766 gives 127. At left 1000 the 280 px would mean 36 %, so the current zoom becomes
    // the limit instead and a resize does not start by jumping smaller.
    const Case cases[] = {
        {"at the screen's top-left", 100, 0, 0, kMost},
        {"from the middle", 100, 300, 100, 127},
        {"low down", 100, 0, 300, 120},
        {"too near the edge to grow", 100, 1000, 0, 100},
        {"already past the edge", 150, 600, 0, 150},
    };
    for (const Case& c : cases) {
        WindowZoom zoom = at(c.zoom);
        zoom.startResize(ResizeEdges::Corner, 10, 10, zoom.windowSize(766));
        EXPECT_EQ(zoom.largestResizePercent(kScreen, c.left, c.top, free), c.largest) << c.what;
        EXPECT_EQ(zoom.largestResizePercent(kScreen), kMost) << c.what << ": where the place is not known, the screen";
    }
}
