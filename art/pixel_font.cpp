// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/pixel_font.h"

#include <map>
#include <string>
#include <vector>

#include "art/glyph_strokes.h"

namespace art {
namespace {

// Looks up each character's glyph and draws the text from left to right, moving on by the glyph's
// columns plus one blank. A glyph holds the letter twice: rows of pixels filled as grid blocks up
// to scale 1, and a skeleton stroked above it. Both must describe the same shape, and the rows
// must be equally long, because the first row alone gives the width for drawing and measuring at
// every scale.
struct Glyph {
    std::vector<std::string> rows;  // '#' and '.', as drawn at 1x
    Skeleton skeleton;              // the same letter, stroked larger
};

// The skeletons follow the pixels: straight runs of pixels are straight
// strokes, a pixel cut off a corner is a curve, a staircase a diagonal.
const std::map<char, Glyph>& glyphs(FontHeight height) {
    // Built on first use and then only read, so drawing threads can share it. In P, "L3 0 Q4 0 4
    // 1" runs along the top to (3, 0), then curves round the missing corner pixel (4, 0) to (4,
    // 1). The space has no ink and an empty skeleton; it only advances, leaving three blank
    // columns between words.
    static const std::map<char, Glyph> seven{
        {'A', {{".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},
               {"M0 6 L0 1 Q0 0 1 0 L3 0 Q4 0 4 1 L4 6 M0 3 L4 3"}}},
        {'B', {{"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},
               {"M0 3 L3 3 Q4 3 4 2 L4 1 Q4 0 3 0 L0 0 L0 6 L3 6 Q4 6 4 5 L4 4 Q4 3 3 3"}}},
        {'E', {{"####", "#...", "#...", "###.", "#...", "#...", "####"}, {"M3 0 L0 0 L0 6 L3 6 M0 3 L2 3"}}},
        {'G', {{".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."},
               {"M4 1 Q4 0 3 0 L1 0 Q0 0 0 1 L0 5 Q0 6 1 6 L3 6 Q4 6 4 5 L4 3 L2 3"}}},
        {'I', {{"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}, {"M0 0 L2 0 M1 0 L1 6 M0 6 L2 6"}}},
        {'M', {{"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},
               {"M0 6 L0 0 M4 0 L4 6", "M0 0 L2 2.6 L4 0"}}},
        {'P', {{"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},
               {"M0 6 L0 0 L3 0 Q4 0 4 1 L4 2 Q4 3 3 3 L0 3"}}},
        {'S', {{".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."},
               {"M4 1 Q4 0 3 0 L1 0 Q0 0 0 1 L0 2 Q0 3 1 3 L3 3 Q4 3 4 4 L4 5 Q4 6 3 6 L1 6 Q0 6 0 5"}}},
        {' ', {{".", ".", ".", ".", ".", ".", "."}, {""}}},
    };
    // Only these three letters exist at height six; at() throws std::out_of_range for any other
    // character.
    static const std::map<char, Glyph> six{
        {'A', {{".###.", "#...#", "#...#", "#####", "#...#", "#...#"},
               {"M0 5 L0 1 Q0 0 1 0 L3 0 Q4 0 4 1 L4 5 M0 3 L4 3"}}},
        {'M', {{"#...#", "##.##", "#.#.#", "#...#", "#...#", "#...#"}, {"M0 5 L0 0 M4 0 L4 5", "M0 0 L2 1.8 L4 0"}}},
        {'P', {{"####.", "#...#", "#...#", "####.", "#....", "#...."},
               {"M0 5 L0 0 L3 0 Q4 0 4 1 L4 2 Q4 3 3 3 L0 3"}}},
    };
    return height == FontHeight::Six ? six : seven;
}

void drawPixels(QPainter& p, const PixelGrid& grid, int x, int y, const Glyph& g) {
    for (std::size_t row = 0; row < g.rows.size(); ++row) {
        for (std::size_t col = 0; col < g.rows[row].size(); ++col) {
            if (g.rows[row][col] == '#') p.fillRect(grid.block({x + static_cast<int>(col), y + static_cast<int>(row), 1, 1}), p.brush());
        }
    }
}

}  // namespace

int pixelTextWidth(std::string_view text, FontHeight height) {
    int width = 0;
    // MISS at height seven adds 6 + 4 + 6 + 6 = 22; without the blank after the last letter it is
    // 21 wide.
    for (char c : text) width += static_cast<int>(glyphs(height).at(c).rows.front().size()) + 1;
    return text.empty() ? 0 : width - 1;
}

int drawPixelText(QPainter& p, const PixelGrid& grid, int x, int y, std::string_view text, FontHeight height) {
    const int start = x;
    for (char c : text) {
        const Glyph& g = glyphs(height).at(c);
        const int columns = static_cast<int>(g.rows.front().size());
        if (grid.scale() <= 1.0) drawPixels(p, grid, x, y, g);
        else strokeSkeleton(p, grid, x, y, columns, static_cast<int>(g.rows.size()), g.skeleton);
        x += columns + 1;
    }
    // The loop has also stepped over a blank column after the last letter, which is not part of
    // the width.
    return x - start - 1;
}

}  // namespace art
