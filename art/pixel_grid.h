// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The LCD marks placed on whole device pixels (the digits' bars, the small
// capitals, the clock's colon). A block covers exactly the device pixels
// lcd::scaled gives its rectangle, so neighbouring blocks meet as at 1x; a
// span of model pixels rounds to one number of device pixels wherever it
// lies, so marks meant to be equally thick stay so at any scale.
#include <QRectF>

#include "lcd/catalogue.h"

namespace art {

class PixelGrid {
public:
    explicit PixelGrid(double scale) : scale_(scale) {}
    double scale() const { return scale_; }
    // The block in model units, its edges moved onto the device pixels' edges.
    QRectF block(const lcd::Rect& r) const;
    // The device pixels `modelPixels` cover, at least one.
    int span(int modelPixels) const;
    // Where a model coordinate's edge lands, in device pixels.
    int edge(int coordinate) const;
    // Device pixels back in model units, for the painter.
    double toModel(double devicePixels) const { return devicePixels / scale_; }
    QRectF toModel(const lcd::Rect& devicePixels) const;

private:
    double scale_;
};

}  // namespace art
