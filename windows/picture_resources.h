// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers of the pictures embedded in Kestrune.exe: the tool that draws
// them at build time writes its resource script by these, and the program
// finds them by these. Each is a PNG or JPEG file as it was drawn.
#include <cstddef>

namespace windows {

// A drawn picture (frontend/draw_list.h's numbering) at a scale of frontend::kPictureScales.
constexpr int pictureResource(std::size_t scaleIndex, int picture) {
    return 1000 * static_cast<int>(scaleIndex + 1) + picture;
}
// The splash window's picture at a scale.
constexpr int splashResource(std::size_t scaleIndex) { return 100 + static_cast<int>(scaleIndex); }
// The program's icon, every size in one (windows/icon.rc.in).
inline constexpr int kIconResource = 1;
// The author window's photograph at a scale.
constexpr int aboutResource(std::size_t scaleIndex) { return 200 + static_cast<int>(scaleIndex); }

}  // namespace windows
