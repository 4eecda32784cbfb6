// SPDX-License-Identifier: GPL-3.0-or-later
// Segments drawn larger are drawn at that size: slanted and curved edges step
// by device pixels, never by the blocks of a 1x picture blown up, while the
// marks placed pixel by pixel stay blocks of whole model pixels.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "art/ink.h"
#include "art/segments.h"
#include "lcd/catalogue.h"
#include "lcd/tables.h"

namespace {

using lcd::Item;

art::InkMask inkOf(Item item, double scale) { return art::drawInk(lcd::info(item).rect, art::segmentDrawing(item), scale); }

// Each 1x pixel as a 2 x 2 block: what scaling a 1x picture up shows.
art::InkMask pixelDoubled(const art::InkMask& m) {
    art::InkMask out{2 * m.width, 2 * m.height, std::vector<std::uint8_t>(4 * m.ink.size())};
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) out.ink[static_cast<std::size_t>(y * out.width + x)] = m.at(x / 2, y / 2);
    }
    return out;
}

// Whether some 2 x 2 block on the even grid holds both ink and paper.
bool hasMixedBlock(const art::InkMask& m) {
    for (int y = 0; y + 1 < m.height; y += 2) {
        for (int x = 0; x + 1 < m.width; x += 2) {
            const int ink = m.at(x, y) + m.at(x + 1, y) + m.at(x, y + 1) + m.at(x + 1, y + 1);
            if (ink != 0 && ink != 4) return true;
        }
    }
    return false;
}

TEST(ScaledInk, SlantedAndCurvedEdgesAreSharperThanDoubledPixels) {
    // A falling figure, digits with slanted segment ends, a smoke puff, a shark.
    for (Item item : {lcd::Man(2, 1), lcd::Num(2), lcd::Num(7), lcd::Smoke(lcd::Side::L, 3), lcd::Shark(1)}) {
        SCOPED_TRACE(lcd::info(item).name);
        const art::InkMask doubled = pixelDoubled(inkOf(item, 1.0));
        ASSERT_FALSE(hasMixedBlock(doubled));  // the check itself tells doubled pixels apart
        const art::InkMask sharp = inkOf(item, 2.0);
        ASSERT_EQ(sharp.width, doubled.width);
        ASSERT_EQ(sharp.height, doubled.height);
        EXPECT_TRUE(hasMixedBlock(sharp));
    }
}

TEST(ScaledInk, PixelFontAndClockMarksStayBlocksOfWholeModelPixels) {
    for (Item item : {Item::Im_GameA, Item::Im_TimeAM, Item::Im_TimePM, Item::Im_TimePP}) {
        SCOPED_TRACE(lcd::info(item).name);
        EXPECT_EQ(inkOf(item, 2.0).ink, pixelDoubled(inkOf(item, 1.0)).ink);
    }
}

// At 1.5 a model pixel covers one or two device pixels; every bar of a digit
// still covers exactly the device pixels its model pixels scale to, so where
// a bar's two model pixels make whole device pixels, all bars are as thick.
TEST(ScaledInk, DigitBarsKeepOneThicknessAtFractionalScales) {
    for (double scale : {1.5, 2.5, 3.5}) {
        SCOPED_TRACE(scale);
        const art::InkMask eight = inkOf(lcd::Num(8), scale);
        // Down the middle of the digit the three horizontal bars are crossed: each run of ink is one bar.
        const int x = eight.width / 2;
        std::vector<int> runs;
        for (int y = 0, run = 0; y <= eight.height; ++y) {
            const bool ink = y < eight.height && eight.at(x, y);
            if (ink) ++run;
            else if (run > 0) runs.push_back(std::exchange(run, 0));
        }
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[0], runs[1]);
        EXPECT_EQ(runs[1], runs[2]);
    }
}

}  // namespace
