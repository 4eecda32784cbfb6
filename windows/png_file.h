// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture taken of a window, and its PNG file's bytes made by WIC's encoder.
#include <optional>
#include <string>
#include <vector>

namespace windows {

// Rows from the top, three bytes a pixel (blue, green, red), each row padded to four bytes.
struct Shot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bgr;

    int stride() const { return (width * 3 + 3) & ~3; }
};

// The PNG file's bytes; none where WIC cannot make them. Any thread: COM is
// joined for the call where the thread has not joined it.
std::optional<std::string> pngOf(const Shot& shot);

}  // namespace windows
