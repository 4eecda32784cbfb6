// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/palette.h"

#include <algorithm>
#include <limits>
#include <map>

namespace artgen {
namespace {

// Drops the alpha byte, so that a pixel can equal a 0xRRGGBB entry of `keep`.
Rgb rgbOf(QRgb c) { return static_cast<Rgb>(c & 0xFFFFFF); }

// A weighted squared distance, with green counting most and blue least. No root is taken, as the
// results are only compared; the largest, 9 * 255 * 255 = 585225, fits an int.
int distance(Rgb a, Rgb b) {
    const int dr = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
    const int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
    const int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

IndexedPicture toPalette(const QImage& source, const std::vector<Rgb>& keep) {
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    // Popularity over 5-bit-per-channel boxes: the printed artwork has few hues,
    // so the most used boxes, each averaged, cover it closely.
    struct Box {
        long long r = 0, g = 0, b = 0, count = 0;
    };
    std::map<Rgb, Box> boxes;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = rgbOf(line[x]);
            // Kept colours are in the palette already. Counting them would spend a box on them and
            // pull the average of their neighbours.
            if (std::find(keep.begin(), keep.end(), c) != keep.end()) continue;
            // The shift drops three bits of each channel and the mask removes those that spill in
            // from the next one: 0x123456 becomes 0x02060A.
            Box& box = boxes[(c >> 3) & 0x1F1F1F];
            box.r += (c >> 16) & 0xFF;
            box.g += (c >> 8) & 0xFF;
            box.b += c & 0xFF;
            ++box.count;
        }
    }
    std::vector<Box> ranked;
    for (const auto& [key, box] : boxes) ranked.push_back(box);
    std::sort(ranked.begin(), ranked.end(), [](const Box& a, const Box& b) { return a.count > b.count; });

    IndexedPicture out;
    out.width = picture.width();
    out.height = picture.height();
    out.palette = keep;
    for (const Box& box : ranked) {
        // The kept colours come first and count towards the 256, so one kept colour leaves room
        // for 255 boxes. Pixels of boxes left out go to the nearest entry below.
        if (out.palette.size() >= 256) break;
        // Adding half the count rounds to nearest: a sum of 7 over 2 pixels gives (7 + 1) / 2 = 4.
        // The count is at least 1, as a box exists only once a pixel falls in it.
        const auto avg = [&](long long sum) { return static_cast<Rgb>((sum + box.count / 2) / box.count); };
        out.palette.push_back(avg(box.r) << 16 | avg(box.g) << 8 | avg(box.b));
    }
    // Taken before the table is padded with black, so the search cannot pick a padding entry.
    const std::size_t used = out.palette.size();
    // Remembers the answer for each distinct colour, so the search through the palette runs once
    // per colour and not once per pixel.
    std::map<Rgb, std::uint8_t> nearest;
    out.indices.resize(static_cast<std::size_t>(out.width * out.height));
    for (int y = 0; y < out.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < out.width; ++x) {
            const Rgb c = rgbOf(line[x]);
            auto found = nearest.find(c);
            if (found == nearest.end()) {
                std::size_t best = 0;
                int bestDistance = std::numeric_limits<int>::max();
                for (std::size_t i = 0; i < used; ++i) {
                    const int d = distance(c, out.palette[i]);
                    // On a tie the earlier entry wins. A kept colour has distance 0 to itself and
                    // stands before the averaged boxes, so it maps to its own exact entry.
                    if (d < bestDistance) bestDistance = d, best = i;
                }
                found = nearest.emplace(c, static_cast<std::uint8_t>(best)).first;
            }
            out.indices[static_cast<std::size_t>(y * out.width + x)] = found->second;
        }
    }
    // A full table, as a 256-colour bitmap has.
    out.palette.resize(256, 0x000000);
    return out;
}

}  // namespace artgen
