// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws what a device screen shows: every visible item in drawing order, a
// digit slot as the glyph it was given. Anything that pictures the device
// (its window, the manual's illustrations) draws it the same way.
#include <QImage>
#include <QPainter>
#include <QRegion>

#include "art/colour_pictures.h"
#include "lcd/screen.h"
#include "view/picture_set.h"
#include "view/view_geometry.h"

namespace view {

// The colour around the device.
inline const QColor kWindowColour{art::kWindowBackground};

// The whole device window as it paints `screen`, drawn `scale` times the
// model's size, on the window's colour.
QImage paintDevice(const lcd::Screen& screen, const PictureSet& pictures, double scale = 1.0);

// Only the items that meet `area` are drawn, with `pictures`. The painter
// works in the view's device pixels, where each picture lies on its item's
// rectangle.
void paintScreen(QPainter& painter, const lcd::Screen& screen, const PictureSet::Drawn& pictures, const QRegion& area,
                 const ViewGeometry& geometry = {});

}  // namespace view
