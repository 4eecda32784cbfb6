// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JPEG decoding through libjpeg with an error manager that returns instead of
// ending the program, so a corrupt picture is reported and the program goes on.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pictures {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3, rows top to bottom
};

// Decodes into `out`; on failure returns false and sets `error` to libjpeg's text.
bool decodeJpeg(const std::uint8_t* data, std::size_t size, RgbImage& out, std::string& error);

// Where decoded rows go: the first row and the distance in bytes from one row
// to the next. A null first row gives up the decoding.
struct RowTarget {
    std::uint8_t* first = nullptr;
    std::ptrdiff_t stride = 0;
};

enum class PixelLayout {
    Rgb,    // 3 bytes a pixel: red, green, blue
    Xrgb32  // a native 32-bit word a pixel, 0xffRRGGBB (QImage::Format_RGB32)
};

// Decodes straight into memory the caller provides once the size is known,
// so a picture is written once, in the form it is kept in. On failure returns
// false with libjpeg's text in `error`; rows already written are then garbage.
bool decodeJpegInto(const std::uint8_t* data, std::size_t size, PixelLayout layout,
                    const std::function<RowTarget(int width, int height)>& target, std::string& error);

}  // namespace pictures
