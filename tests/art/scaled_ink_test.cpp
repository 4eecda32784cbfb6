// SPDX-License-Identifier: GPL-3.0-or-later
// Segments drawn larger are drawn at that size: slanted and curved edges step
// by device pixels, never by the blocks of a 1x picture blown up, and marks
// meant to be equally thick stay so at any scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "art/ink.h"
#include "art/segments.h"
#include "frontend/view_geometry.h"
#include "lcd/catalogue.h"
#include "lcd/scale.h"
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

std::string rows(const art::InkMask& m) {
    std::string out;
    for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x) out += m.at(x, y) ? '#' : '.';
        out += '\n';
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

// The printed words, and the model row where each word's letters start: the
// first miss also holds its icon, above the word.
struct Word {
    Item item;
    int top;
};
constexpr Word kWords[]{{Item::Im_TimeAM, 0}, {Item::Im_TimePM, 0}, {Item::Im_GameA, 0}, {Item::Im_GameB, 0}, {Item::Im_Miss1, 17}};

// At 1x the words are the pixel letters they have always been.
TEST(ScaledInk, WordsAtScaleOneAreTheirPixelLetters) {
    EXPECT_EQ(rows(inkOf(Item::Im_TimeAM, 1.0)),
              "...........\n"
              ".###..#...#\n"
              "#...#.##.##\n"
              "#...#.#.#.#\n"
              "#####.#...#\n"
              "#...#.#...#\n"
              "#...#.#...#\n");
    EXPECT_EQ(rows(inkOf(Item::Im_GameA, 1.0)),
              ".###...###..#...#.####....###.\n"
              "#...#.#...#.##.##.#......#...#\n"
              "#.....#...#.#.#.#.#......#...#\n"
              "#.###.#####.#.#.#.###....#####\n"
              "#...#.#...#.#...#.#......#...#\n"
              "#...#.#...#.#...#.#......#...#\n"
              ".###..#...#.#...#.####...#...#\n");
}

// Larger, the words are shapes drawn at the scale, with slanted and curved
// edges of their own, yet the same letters at the same place and weight:
// they differ from the 1x letters blown up only along the letters' edges, in
// fewer than a quarter of their pixels.
TEST(ScaledInk, WordsAreDrawnAtTheScaleAsTheSameLetters) {
    for (int n : {2, 3, 4}) {
        for (const Word& word : kWords) {
            SCOPED_TRACE(std::string(lcd::info(word.item).name) + " at " + std::to_string(n));
            const art::InkMask blown = blownUp(inkOf(word.item, 1.0), n);
            const art::InkMask drawn = inkOf(word.item, n);
            ASSERT_EQ(drawn.width, blown.width);
            ASSERT_EQ(drawn.height, blown.height);
            EXPECT_TRUE(hasMixedBlock(drawn, n, word.top * n));
            int ink = 0, moved = 0;
            for (std::size_t i = static_cast<std::size_t>(word.top * n * drawn.width); i < drawn.ink.size(); ++i) {
                ink += blown.ink[i];
                moved += blown.ink[i] != drawn.ink[i];
            }
            EXPECT_LT(moved, ink / 4);
        }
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

// The letters' stems all come out one width: across the row where every
// letter of GAME B stands on straight stems, each run of ink is one stem.
TEST(ScaledInk, LetterStemsKeepOneThicknessAtFractionalScales) {
    const lcd::Rect& r = lcd::info(Item::Im_GameB).rect;
    for (double scale : fractionalScales()) {
        SCOPED_TRACE(scale);
        const art::InkMask word = inkOf(Item::Im_GameB, scale);
        const int row = static_cast<int>(std::floor((r.top + 4.5) * scale)) - lcd::scaled(r.top, scale);
        const std::vector<int> stems = runs(word, row, true);
        ASSERT_EQ(stems.size(), 9u) << testing::PrintToString(stems);
        EXPECT_EQ(std::count(stems.begin(), stems.end(), stems.front()), static_cast<long>(stems.size()))
            << testing::PrintToString(stems);
    }
}

}  // namespace
