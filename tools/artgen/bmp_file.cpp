// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/bmp_file.h"

#include <fstream>
#include <stdexcept>

namespace artgen {
namespace {

// Writes the low byte first whatever the machine's own byte order, as BMP fields need. The casts
// drop anything above 16 bits: 0x12345 is stored as 45 23.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

void writeBmp(const std::filesystem::path& path, const IndexedPicture& picture, int bitsPerPixel) {
    if (bitsPerPixel != 1 && bitsPerPixel != 8) throw std::invalid_argument("BMP depth must be 1 or 8");
    const std::size_t colours = std::size_t{1} << bitsPerPixel;
    if (picture.palette.empty() || picture.palette.size() > colours) throw std::invalid_argument("BMP palette size");
    const auto w = static_cast<std::uint32_t>(picture.width);
    const auto h = static_cast<std::uint32_t>(picture.height);
    // Each row is padded to a multiple of 4 bytes, as the format demands: 33 pixels at 1 bit give
    // (33 + 31) / 32 = 2 units, so 8 bytes.
    const std::uint32_t rowBytes = ((w * static_cast<std::uint32_t>(bitsPerPixel) + 31) / 32) * 4;
    const auto paletteBytes = static_cast<std::uint32_t>(picture.palette.size() * 4);
    // The pixels start after the 14-byte file header, the 40-byte info header and the palette: at
    // 62 with two colours, at 1078 with 256.
    const std::uint32_t dataOffset = 14 + 40 + paletteBytes;

    std::vector<std::uint8_t> out;
    out.reserve(dataOffset + rowBytes * h);
    out.push_back('B');
    out.push_back('M');
    put32(out, dataOffset + rowBytes * h);
    put32(out, 0);
    put32(out, dataOffset);
    put32(out, 40);
    put32(out, w);
    put32(out, h);  // positive: rows stored bottom-up, which every reader accepts
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(bitsPerPixel));
    put32(out, 0);  // BI_RGB
    put32(out, rowBytes * h);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    // The palette may be shorter than the depth allows, so its true length is stored; a zero here
    // would mean a full table.
    put32(out, static_cast<std::uint32_t>(picture.palette.size()));
    put32(out, 0);
    // Palette entries are stored blue, green, red and a zero byte, which is 0xRRGGBB taken from
    // its low end.
    for (Rgb c : picture.palette) {
        out.push_back(static_cast<std::uint8_t>(c));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
        out.push_back(static_cast<std::uint8_t>(c >> 16));
        out.push_back(0);
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t index = picture.indices[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)];
            // Checked against the palette's real length, not the depth's limit. At 1 bit this also
            // leaves only 0 and 1, which the single-bit packing below relies on.
            if (index >= picture.palette.size()) throw std::invalid_argument("BMP index outside the palette");
            if (bitsPerPixel == 8) {
                row[static_cast<std::size_t>(x)] = index;
            } else if (index) {
                // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x80 >> 2 = 0x20
                // in byte 1. Index 0 needs nothing, as the row starts zeroed.
                row[static_cast<std::size_t>(x) / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    // Opened only once the whole picture is encoded, so a bad index throws before an existing file
    // is truncated.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace artgen
