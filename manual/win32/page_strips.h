// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The manual's page as Manual.exe embeds it: drawn at build time by the Linux
// manual's own code (manual/win32/draw_pages.cpp) at a few scales, each cut
// into strips so that the program decodes only the strips it shows. A strip
// is the picture windows::pictureResource(scale index, strip number) names,
// a PNG or a JPEG file (manual/win32/draw_pages.cpp chooses).
#include <array>
#include <cstddef>

#include "frontend/picture_scales.h"

namespace manualpages {

// The Linux manual window's text width at its designed size (860 pixels
// across, less its frame and scroll bar), so the lines break where they do there.
inline constexpr int kPageWidth = 843;
// Every strip but the last is this tall, in the page's own pixels.
inline constexpr int kStripHeight = 256;
// The scales drawn, as indices of frontend::kPictureScales (1x, 2x): each
// scale's page is a megabyte or two, even with the 2x photographs as JPEG.
inline constexpr std::array<std::size_t, 2> kScaleIndices{0, 2};

// The drawn scale a screen of pixel ratio `ratio` shows: the least at or
// above it, so the page is only ever shrunk, or else the largest.
constexpr std::size_t drawnScaleFor(double ratio) {
    for (std::size_t index : kScaleIndices)
        if (frontend::kPictureScales[index] >= ratio - 1e-9) return index;
    return kScaleIndices.back();
}
// Where Kestrune.exe keeps its settings, as the page names it.
inline constexpr const char* kSettingsFile = "%APPDATA%\\Kestrune\\Kestrune.conf";

}  // namespace manualpages
