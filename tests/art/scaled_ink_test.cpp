// SPDX-License-Identifier: GPL-3.0-or-later
// Segments drawn larger are drawn at that size: slanted and curved edges step
// by device pixels, never by the blocks of a 1x picture blown up, while the
// marks placed pixel by pixel stay blocks of whole model pixels; marks meant
// to be equally thick stay so at any scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "art/ink.h"
#include "art/segments.h"
#include "frontend/view_geometry.h"
#include "lcd/catalogue.h"
#include "lcd/tables.h"

namespace {

using lcd::Item;

art::InkMask inkOf(Item item, double scale) { return art::drawInk(lcd::info(item).rect, art::segmentDrawing(item), scale); }

// Each 1x pixel as an n x n block: what scaling a 1x picture up shows.
art::InkMask blownUp(const art::InkMask& m, int n) {
    art::InkMask out{n * m.width, n * m.height, std::vector<std::uint8_t>(static_cast<std::size_t>(n * n) * m.ink.size())};
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) out.ink[static_cast<std::size_t>(y * out.width + x)] = m.at(x / n, y / n);
    }
    return out;
}

// Whether some n x n block on the n-grid, from row `top` down, holds both ink and paper.
bool hasMixedBlock(const art::InkMask& m, int n, int top = 0) {
    for (int y = top; y + n <= m.height; y += n) {
        for (int x = 0; x + n <= m.width; x += n) {
            int ink = 0;
            for (int dy = 0; dy < n; ++dy) {
                for (int dx = 0; dx < n; ++dx) ink += m.at(x + dx, y + dy);
            }
            if (ink != 0 && ink != n * n) return true;
        }
    }
    return false;
}

// The lengths of the runs of ink along a row (across) or a column (down).
std::vector<int> runs(const art::InkMask& m, int at, bool across) {
    std::vector<int> out;
    const int length = across ? m.width : m.height;
    for (int i = 0, run = 0; i <= length; ++i) {
        const bool ink = i < length && (across ? m.at(i, at) : m.at(at, i));
        if (ink) ++run;
        else if (run > 0) out.push_back(std::exchange(run, 0));
    }
    return out;
}

TEST(ScaledInk, SlantedAndCurvedEdgesAreSharperThanDoubledPixels) {
    // A falling figure, digits with slanted segment ends, a smoke puff, a shark.
    for (Item item : {lcd::Man(2, 1), lcd::Num(2), lcd::Num(7), lcd::Smoke(lcd::Side::L, 3), lcd::Shark(1)}) {
        SCOPED_TRACE(lcd::info(item).name);
        const art::InkMask doubled = blownUp(inkOf(item, 1.0), 2);
        ASSERT_FALSE(hasMixedBlock(doubled, 2));  // the check itself tells doubled pixels apart
        const art::InkMask sharp = inkOf(item, 2.0);
        ASSERT_EQ(sharp.width, doubled.width);
        ASSERT_EQ(sharp.height, doubled.height);
        EXPECT_TRUE(hasMixedBlock(sharp, 2));
    }
}

TEST(ScaledInk, PixelFontAndClockMarksStayBlocksOfWholeModelPixels) {
    for (Item item : {Item::Im_GameA, Item::Im_TimeAM, Item::Im_TimePM, Item::Im_TimePP}) {
        SCOPED_TRACE(lcd::info(item).name);
        EXPECT_EQ(inkOf(item, 2.0).ink, blownUp(inkOf(item, 1.0), 2).ink);
    }
}

// The scales a window shows that fall between device pixels: zoom steps,
// scaled desktops, and full screen on a 1024 x 600 netbook.
const std::vector<double>& fractionalScales() {
    static const std::vector<double> scales{
        1.5, 2.5, 3.5, 1.337, 2.2, 2.8, frontend::ViewGeometry::fitted(lcd::kOpenedWidth, lcd::kHeight, 1024, 600, 1.0).scale};
    return scales;
}

// Every bar of a digit is the same whole number of device pixels thick, and
// the clock's colon dots as thick: each run of ink across a bar is one bar.
TEST(ScaledInk, DigitBarsAndColonDotsKeepOneThicknessAtFractionalScales) {
    for (double scale : fractionalScales()) {
        SCOPED_TRACE(scale);
        const art::InkMask eight = inkOf(lcd::Num(8), scale);
        // Down the middle the three horizontal bars; across the upper and the
        // lower half the two pairs of vertical bars.
        std::vector<int> bars = runs(eight, eight.width / 2, false);
        ASSERT_EQ(bars.size(), 3u);
        for (double half : {5.5 / 18, 12.5 / 18}) {
            const std::vector<int> across = runs(eight, static_cast<int>(eight.height * half), true);
            ASSERT_EQ(across.size(), 2u);
            bars.insert(bars.end(), across.begin(), across.end());
        }
        const art::InkMask colon = inkOf(Item::Im_TimePP, scale);
        const std::vector<int> dots = runs(colon, colon.width / 2, false);
        ASSERT_EQ(dots.size(), 2u);
        bars.insert(bars.end(), dots.begin(), dots.end());
        EXPECT_EQ(std::count(bars.begin(), bars.end(), bars.front()), static_cast<long>(bars.size()))
            << testing::PrintToString(bars);
    }
}

}  // namespace
