// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/pixel_grid.h"

#include "lcd/scale.h"

namespace art {

QRectF PixelGrid::block(const lcd::Rect& r) const {
    const lcd::Rect d = lcd::scaled(r, scale_);
    return QRectF(d.left / scale_, d.top / scale_, d.width / scale_, d.height / scale_);
}

}  // namespace art
