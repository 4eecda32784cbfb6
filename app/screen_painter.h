// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws what a device screen shows: every visible item in drawing order, a
// digit slot as the glyph it was given. Anything that pictures the device
// (its window, the manual's illustrations) draws it the same way.
#include <QImage>
#include <QPainter>
#include <QRegion>

#include "app/picture_set.h"
#include "app/view_geometry.h"
#include "lcd/screen.h"

namespace app {

// The colour around the device.
inline const QColor kWindowColour(0x45, 0x3D, 0x44);

// Where an item lies in the window.
QRect itemRect(lcd::Item item);

// The whole device window as it paints `screen`, drawn `scale` times the
// model's size, on the window's colour.
QImage paintDevice(const lcd::Screen& screen, const PictureSet& pictures, double scale = 1.0);

// Only the items that meet `area` are drawn. The painter works in the
// view's device pixels, where each picture lies on its item's rectangle.
void paintScreen(QPainter& painter, const lcd::Screen& screen, const PictureSet& pictures, const QRegion& area,
                 const ViewGeometry& view = {});

}  // namespace app
