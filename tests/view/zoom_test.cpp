// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom's steps and the geometry that maps the model onto the window's pixels.
#include "frontend/zoom.h"

#include <gtest/gtest.h>

#include "view/view_geometry.h"
#include "lcd/tables.h"

TEST(ZoomSteps, StepUpAndDownNeverPastWhatFits) {
    struct Case {
        int from, direction, largest, expected;
    };
    const Case cases[] = {
        {100, +1, 400, 150}, {150, +1, 400, 200}, {300, +1, 400, 400}, {400, +1, 400, 400},
        {400, -1, 400, 300}, {150, -1, 400, 100}, {100, -1, 400, 100},
        {200, +1, 200, 200}, {150, +1, 150, 150},
        // The screen shrank under a zoom it no longer holds: down goes to what fits.
        {400, -1, 150, 150},
        // Between two steps, as a resize by the border leaves it: to the next one each way.
        {137, +1, 400, 150}, {137, -1, 400, 100}, {260, -1, 400, 250}, {260, +1, 400, 300},
        {167, +1, 150, 167}, {167, -1, 150, 150},
    };
    for (const Case& c : cases) EXPECT_EQ(frontend::zoomStep(c.from, c.direction, c.largest), c.expected) << c.from << " " << c.direction;
}

TEST(ZoomSteps, TheLargestThatFitsTheScreen) {
    EXPECT_EQ(frontend::largestFittingZoom(766, 416, 1280, 800), 150);
    EXPECT_EQ(frontend::largestFittingZoom(766, 416, 1920, 1200), 250);
    EXPECT_EQ(frontend::largestFittingZoom(766, 416, 3840, 2160), 400);
    EXPECT_EQ(frontend::largestFittingZoom(766, 416, 640, 480), 100) << "a screen too small still shows 100 %";
}

TEST(ZoomSteps, TheLargestWholePercentThatFitsTheScreen) {
    struct Case {
        int width, height, expected;
    };
    const Case cases[] = {
        {1280, 800, 167}, {1920, 1200, 250}, {1920, 1080, 250}, {3840, 2160, 501},
        {1280, 480, 115},                  // the height the tighter
        {640, 480, 100},                   // too small still shows 100 %
        {7680, 4320, frontend::kMostZoom},  // no more than the most a setting holds
    };
    for (const Case& c : cases)
        EXPECT_EQ(frontend::largestFittingPercent(766, 416, c.width, c.height), c.expected) << c.width << "x" << c.height;
}

TEST(ViewGeometry, AtOneItIsTheModelAndAtAnyScaleNeighboursMeetAndPointsFindTheirItem) {
    const view::ViewGeometry one;
    for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
        const auto& r = lcd::info(static_cast<lcd::Item>(i)).rect;
        EXPECT_EQ(view::deviceRect(one, r), QRect(r.left, r.top, r.width, r.height));
        EXPECT_EQ(view::logicalRect(one, r), view::deviceRect(one, r));
    }
    for (double ratio : {1.0, 1.25, 2.0}) {
        for (int zoom : frontend::kZoomSteps) {
            const auto v = view::ViewGeometry::zoomed(zoom, ratio);
            // Two model rectangles side by side stay side by side in pixels.
            const QRect a = view::deviceRect(v, {13, 7, 9, 5}), b = view::deviceRect(v, {22, 7, 9, 5});
            EXPECT_EQ(a.right() + 1, b.left()) << zoom << " " << ratio;
            // Every item's middle, in logical pixels, is inside the item again.
            for (lcd::Item item : {lcd::Item::Puls_Left, lcd::Item::Puls_GameA, lcd::Item::Sh_ACL, lcd::Man(2, 1)}) {
                const auto& r = lcd::info(item).rect;
                const QPoint m = view::toModel(v, QPointF(view::logicalRect(v, r).center()) + QPointF(0.5, 0.5));
                EXPECT_TRUE(r.contains(m.x(), m.y())) << lcd::info(item).name << " at " << zoom << " % x " << ratio;
            }
        }
    }
}

TEST(ViewGeometry, FullScreenIsTheLargestFitCentred) {
    const auto wide = view::fitted(766, 416, QSize(2560, 1080), 1.0);
    EXPECT_NEAR(wide.scale, 1080.0 / 416, 1e-9);
    EXPECT_EQ(wide.origin.y, 0);
    EXPECT_NEAR(wide.origin.x, (2560 - 766 * 1080.0 / 416) / 2, 1.0);
    const auto tall = view::fitted(766, 416, QSize(1024, 1280), 2.0);
    EXPECT_NEAR(tall.scale, 2048.0 / 766, 1e-9);
    EXPECT_EQ(tall.origin.x, 0);
    EXPECT_EQ(view::toModel(tall, QPointF(0, tall.origin.y / 2.0 + 1)).y(), 0);
}
