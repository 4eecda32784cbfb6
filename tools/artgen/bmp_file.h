// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Uncompressed palette BMPs, written by hand so the bit depth and the palette
// are exactly the ones the program's pictures need (1 bit for segments,
// 8 bits for the screens).
#include <cstdint>
#include <filesystem>
#include <vector>

namespace artgen {

using Rgb = std::uint32_t;  // 0xRRGGBB

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> palette;            // at most 2 entries for 1 bit, 256 for 8 bits
    std::vector<std::uint8_t> indices;   // row-major, top row first
};

// bitsPerPixel is 1 or 8; throws std::runtime_error when the file cannot be written.
void writeBmp(const std::filesystem::path& path, const IndexedPicture& picture, int bitsPerPixel);

}  // namespace artgen
