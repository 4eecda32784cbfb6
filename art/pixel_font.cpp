// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/pixel_font.h"

#include <map>
#include <string>
#include <vector>

namespace art {
namespace {

using Glyph = std::vector<std::string>;  // rows of '#' and '.'

const std::map<char, Glyph>& glyphs(FontHeight height) {
    static const std::map<char, Glyph> seven{
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'E', {"####", "#...", "#...", "###.", "#...", "#...", "####"}},
        {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
        {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
        {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'S', {".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."}},
        {' ', {".", ".", ".", ".", ".", ".", "."}},
    };
    static const std::map<char, Glyph> six{
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#"}},
        {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#", "#...#"}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#...."}},
    };
    return height == FontHeight::Six ? six : seven;
}

}  // namespace

int pixelTextWidth(std::string_view text, FontHeight height) {
    int width = 0;
    for (char c : text) width += static_cast<int>(glyphs(height).at(c).front().size()) + 1;
    return text.empty() ? 0 : width - 1;
}

int drawPixelText(QPainter& p, const PixelGrid& grid, int x, int y, std::string_view text, FontHeight height) {
    const int start = x;
    for (char c : text) {
        const Glyph& g = glyphs(height).at(c);
        for (std::size_t row = 0; row < g.size(); ++row) {
            for (std::size_t col = 0; col < g[row].size(); ++col) {
                if (g[row][col] == '#') p.fillRect(grid.block({x + static_cast<int>(col), y + static_cast<int>(row), 1, 1}), p.brush());
            }
        }
        x += static_cast<int>(g.front().size()) + 1;
    }
    return x - start - 1;
}

}  // namespace art
