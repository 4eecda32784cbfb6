// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the model's window lies on a real one: the model's places and sizes
// (the catalogue's rectangles, in model units) times a scale, the screen's
// pixel ratio times the zoom, or in full screen the largest scale that fits,
// centred. Painting works in the window's device pixels, where each picture
// is drawn pixel for pixel; pointer input arrives in logical pixels. Every
// shell maps through this one piece of arithmetic.
#include "lcd/catalogue.h"

namespace frontend {

struct Point {
    int x = 0;
    int y = 0;
};

struct ViewGeometry {
    double scale = 1.0;       // device pixels per model unit
    double pixelRatio = 1.0;  // device pixels per logical pixel
    Point origin;             // device pixels: where the model's 0, 0 lies

    // The zoomed window: the model's size at `zoomPercent` on a screen of `pixelRatio`.
    static ViewGeometry zoomed(int zoomPercent, double pixelRatio);
    // The model's `width` x `height` as large as fits an area of logical
    // pixels, centred.
    static ViewGeometry fitted(int width, int height, int areaWidth, int areaHeight, double pixelRatio);

    // The device pixels a model rectangle covers.
    lcd::Rect deviceRect(const lcd::Rect& model) const;
    // The logical pixels a model rectangle touches, for repainting it.
    lcd::Rect logicalRect(const lcd::Rect& model) const;
    // The device pixels that a rectangle of logical pixels covers.
    lcd::Rect toDevice(const lcd::Rect& logical) const;
    // The model point under a logical point (may lie outside the model).
    Point toModel(double x, double y) const;
};

}  // namespace frontend
