// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reduces a painted picture to a 256-colour palette for the screen bitmaps.
#include <QImage>

#include "tools/artgen/bmp_file.h"

namespace artgen {

// Colours that occur exactly in `keep` stay exact (the blank LCD grey must
// match the opaque segments); the rest share the remaining entries.
IndexedPicture toPalette(const QImage& picture, const std::vector<Rgb>& keep);

}  // namespace artgen
