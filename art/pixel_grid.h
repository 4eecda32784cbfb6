// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The LCD marks placed pixel by pixel (the digits, the pixel font, the
// clock's colon) stay blocks of whole model pixels at any scale: a block
// covers exactly the device pixels lcd::scaled gives its rectangle, so every
// bar of a digit is equally thick and neighbouring blocks meet as at 1x.
#include <QRectF>

#include "lcd/catalogue.h"

namespace art {

class PixelGrid {
public:
    explicit PixelGrid(double scale) : scale_(scale) {}
    double scale() const { return scale_; }
    // The block in model units, its edges moved onto the device pixels' edges.
    QRectF block(const lcd::Rect& r) const;

private:
    double scale_;
};

}  // namespace art
