// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scales at which the shells that take their pictures ready-made (the
// page, the Win32 window) have them drawn at build time.
#include <array>
#include <cstddef>

namespace frontend {

inline constexpr std::array<double, 5> kPictureScales{1.0, 1.5, 2.0, 3.0, 4.0};

// The drawn scale to show a view at `scale` from: the smallest that is no
// smaller, so that a picture is only ever shrunk, or the largest.
constexpr std::size_t pictureScaleFor(double scale) {
    for (std::size_t i = 0; i < kPictureScales.size(); ++i)
        if (kPictureScales[i] >= scale - 1e-9) return i;
    return kPictureScales.size() - 1;
}

}  // namespace frontend
