// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the model's window lies on the real window: the model's places and
// sizes (the catalogue's rectangles, in 766 x 416 units) times a scale, the
// screen's pixel ratio times the zoom, or in full screen the largest scale
// that fits, centred. Painting works in the window's device pixels, where
// each picture is drawn pixel for pixel; mouse input arrives in logical pixels.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

#include "lcd/catalogue.h"

namespace app {

struct ViewGeometry {
    double scale = 1.0;       // device pixels per model unit
    double pixelRatio = 1.0;  // device pixels per logical pixel
    QPoint origin;            // device pixels: where the model's 0, 0 lies

    // The zoomed window: the model's size at `zoomPercent` on a screen of `pixelRatio`.
    static ViewGeometry zoomed(int zoomPercent, double pixelRatio);
    // The model's `width` x `height` as large as fits `area` (logical pixels), centred.
    static ViewGeometry fitted(int width, int height, QSize area, double pixelRatio);

    // The device pixels a model rectangle covers.
    QRect deviceRect(const lcd::Rect& model) const;
    // The logical pixels a model rectangle touches, for repainting it.
    QRect logicalRect(const lcd::Rect& model) const;
    // The region of device pixels that logical pixels cover.
    QRegion toDevice(const QRegion& logical) const;
    // The model point under a logical point (may lie outside the model).
    QPoint toModel(QPointF logical) const;
    // The logical size of a model width x height, whole pixels.
    QSize logicalSize(int width, int height) const;
    // Pictures drawn at this scale need no scaling at all.
    bool identity() const { return scale == 1.0 && pixelRatio == 1.0 && origin.isNull(); }
};

}  // namespace app
