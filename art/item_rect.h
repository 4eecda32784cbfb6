// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The art draws in the model's units, so an item's catalogue rectangle is
// where its picture goes, as it is.
#include <QRectF>

#include "lcd/catalogue.h"

namespace art {

inline QRectF rectOf(lcd::Item item) {
    const lcd::Rect& r = lcd::info(item).rect;
    return QRectF(r.left, r.top, r.width, r.height);
}

}  // namespace art
