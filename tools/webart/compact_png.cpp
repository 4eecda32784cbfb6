// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/webart/compact_png.h"

#include <png.h>

#include <csetjmp>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace webart {
namespace {

using Bytes = std::vector<unsigned char>;

// The image as PNG rows wants it: palette indices, RGB or RGBA bytes.
struct Rows {
    QImage pixels;
    int colourType;
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;  // the palette's, none where every entry is opaque
};

// An indexed image keeps its pixels and brings its colour table along; the others are converted to
// the byte order libpng expects, so that encode can pass scan lines on unchanged.
Rows rowsOf(const QImage& image) {
    if (image.format() == QImage::Format_Indexed8) {
        Rows rows{image, PNG_COLOR_TYPE_PALETTE, {}, {}};
        bool opaque = true;
        for (QRgb colour : image.colorTable()) {
            rows.palette.push_back({static_cast<png_byte>(qRed(colour)), static_cast<png_byte>(qGreen(colour)),
                                    static_cast<png_byte>(qBlue(colour))});
            rows.alphas.push_back(static_cast<png_byte>(qAlpha(colour)));
            opaque = opaque && qAlpha(colour) == 255;
        }
        // Without this list encode writes no tRNS chunk, so an opaque palette takes no extra
        // bytes; a single entry below 255 keeps the alphas of them all.
        if (opaque) rows.alphas.clear();
        return rows;
    }
    if (!image.hasAlphaChannel()) return {image.convertToFormat(QImage::Format_RGB888), PNG_COLOR_TYPE_RGB, {}, {}};
    return {image.convertToFormat(QImage::Format_RGBA8888), PNG_COLOR_TYPE_RGB_ALPHA, {}, {}};
}

void append(png_structp png, png_bytep data, png_size_t length) {
    // The pointer is the one encode gave to png_set_write_fn, its output vector, which grows by
    // each piece libpng delivers.
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The output is memory, so nothing needs flushing; with a null pointer instead, libpng would use
// its default flush, which expects a C FILE.
void noFlush(png_structp) {}

// The file's bytes with libpng's row filters `filters`; empty where libpng failed.
Bytes encode(const Rows& rows, int filters) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    Bytes out;
    // libpng reports an error by jumping back here with a non-zero result; the structures are then
    // freed, and the empty vector tells saveCompactPng of the failure.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, append, noFlush);
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    const QImage& pixels = rows.pixels;
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width()), static_cast<png_uint_32>(pixels.height()), 8,
                 rows.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (!rows.palette.empty())
        png_set_PLTE(png, info, rows.palette.data(), static_cast<int>(rows.palette.size()));
    if (!rows.alphas.empty()) png_set_tRNS(png, info, rows.alphas.data(), static_cast<int>(rows.alphas.size()), nullptr);
    png_write_info(png, info);
    // Rows go in one by one because QImage pads each scan line to a multiple of four bytes: 5 RGB
    // pixels take 15 bytes in a line of 16.
    for (int y = 0; y < pixels.height(); ++y) png_write_row(png, pixels.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

void saveCompactPng(const QImage& image, const std::filesystem::path& path) {
    const Rows rows = rowsOf(image);
    Bytes best;
    for (int filters : {PNG_FILTER_NONE, PNG_ALL_FILTERS}) {
        Bytes file = encode(rows, filters);
        if (file.empty()) throw std::runtime_error("cannot encode " + path.string());
        // Only a strictly smaller file replaces the best, so at equal sizes the unfiltered one,
        // tried first, stays.
        if (best.empty() || file.size() < best.size()) best = std::move(file);
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(best.data()), static_cast<std::streamsize>(best.size()));
    // Flushing before the test also catches a failure of bytes still held in the stream's buffer.
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace webart
