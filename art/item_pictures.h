// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every catalogue item's picture drawn at one scale, in the form the program
// draws it, indexed by lcd::index(item):
// - the photographs (Im_Base: the opened device, buttons pressed; Im_Front:
//   the closed case; the push buttons cut from the released device) and the
//   two screens: RGB32;
// - two-colour items: black ink on the LCD grey (RGB32) when opaque; on
//   nothing (ARGB32_Premultiplied, the paper fully transparent) otherwise;
// - a null image for the items that draw nothing.
// Each covers lcd::scaled(rect, scale); at scale 1 they are the pixels of the
// embedded files, less the files' JPEG and palette losses.
#include <QImage>
#include <array>

class QThreadPool;

#include "lcd/catalogue.h"

namespace art {

// The drawing shares out among `pool`'s threads and the calling one (the
// global pool's when null; only the calling thread for a pool of none).
std::array<QImage, lcd::kItemCount> drawItemPictures(double scale, QThreadPool* pool = nullptr);

}  // namespace art
