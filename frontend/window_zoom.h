// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device window's zoom as a desktop shell works it: the percent the
// window shows the model at, the units between the model and the screen,
// what a screen holds, where the model lies on the window, and the resize by
// the border (the corner and the edges following the pointer at the device's
// aspect). The shell measures its screens and moves and sizes its window;
// the rules are here, once for every shell.
#include <optional>
#include <span>

#include "frontend/view_geometry.h"
#include "frontend/zoom.h"
#include "lcd/catalogue.h"

namespace frontend {

// Logical pixels.
struct Size {
    int width = 0;
    int height = 0;
};

// The edges a resize by the border moves: the right, the bottom, or both at the corner.
enum class ResizeEdges { None = 0, Right = 1, Bottom = 2, Corner = 3 };

// The band along the right and the bottom edge that resizes the window, in
// logical pixels: wide enough to find with the mouse, narrow enough to leave
// the case's edge for dragging it.
inline constexpr int kGripWidth = 6;

class WindowZoom {
public:
    int percent() const { return percent_; }
    // Takes a percent as it stands (fitting() gives one the screen holds);
    // whether it changed.
    bool set(int percent);

    // A length of model units in the zoomed window's pixels, and back: a
    // zoomed window's place on the screen is the model's place times the zoom.
    int toScreen(int modelUnits) const;
    int toModel(int screenPixels) const;
    // The window at the zoom for a client `clientWidth` model units wide.
    Size windowSize(int clientWidth) const;
    // The opened device at the zoom, its top-left at `left`, `top`: what must
    // fit on the screen, the case closed or not, for it opens to the right.
    lcd::Rect openedAt(int left, int top) const;

    // What fits a screen whose free area is `room` (none without a screen,
    // where only 100 % fits). Both are the opened width's: opening the case
    // never grows the window past the screen. The largest step: the keys'
    // and the menu's; the largest whole percent: Fit the screen's.
    static int largestStep(Size room);
    static int largestPercent(Size room);
    // The zoom that `percent` asks for on that screen: no less than 100 %,
    // and past what the screen holds (a zoom kept from a larger screen) the
    // largest step that fits, as it has always been.
    static int fitting(int percent, Size room);
    // One step of kZoomSteps larger (+1) or smaller (-1), never past what fits.
    int step(int direction, Size room) const;
    // The scale of the next larger step, worth drawing while the window is
    // idle so that the step shows at once; none at the largest.
    std::optional<double> scaleAhead(Size room, double pixelRatio) const;

    // Where the model lies on a window of `window` logical pixels showing a
    // client `clientWidth` model units wide: at the zoom, or in full screen
    // as large as fits, centred.
    ViewGeometry view(bool fullScreen, int clientWidth, Size window, double pixelRatio) const;

    // The edges a press at the logical point `x`, `y` of a window of
    // `window` would move; none outside it, and none in full screen.
    static ResizeEdges gripAt(double x, double y, Size window, bool fullScreen);
    // A resize by the border: pressed at `x`, `y` on a window of `window`.
    void startResize(ResizeEdges edges, double x, double y, Size window);
    bool resizing() const { return resizing_ != ResizeEdges::None; }
    // What it may grow to on a screen of `room`: where the shell knows its
    // window's place (its top-left at `left`, `top`, the screens' free areas
    // `freeAreas`), no farther than its screen's right and bottom edges, and
    // no less than it was before the resize.
    int largestResizePercent(Size room) const;
    int largestResizePercent(Size room, int left, int top, std::span<const lcd::Rect> freeAreas) const;
    // The zoom at which the moved edges follow the pointer at `x`, `y`, the
    // top-left kept, no larger than `largest`; whether it changed.
    bool followResize(double x, double y, int clientWidth, int largest);
    // The end of it; the zoom to tell, once, when it differs from the one
    // before; none out of a resize.
    std::optional<int> endResize();

private:
    int percent_ = kNoZoom;
    ResizeEdges resizing_ = ResizeEdges::None;
    // From the pointer to the window's bottom-right corner, at the press.
    double grabX_ = 0;
    double grabY_ = 0;
    int before_ = kNoZoom;
};

}  // namespace frontend
