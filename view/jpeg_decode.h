// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JPEG decoding through libjpeg with an error manager that returns instead of
// ending the program, so a corrupt picture is reported and the program goes on.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace jpeg {

// Where decoded rows go: the first row and the distance in bytes from one row
// to the next. A null first row gives up the decoding.
struct RowTarget {
    std::uint8_t* first = nullptr;
    std::ptrdiff_t stride = 0;
};

// Decodes straight into memory the caller provides once the size is known,
// so a picture is written once, in the form it is kept in: a native 32-bit
// word a pixel, 0xffRRGGBB (QImage::Format_RGB32). On failure returns false
// with libjpeg's text in `error`; rows already written are then garbage.
bool decodeInto(const std::uint8_t* data, std::size_t size,
                const std::function<RowTarget(int width, int height)>& target, std::string& error);

}  // namespace jpeg
