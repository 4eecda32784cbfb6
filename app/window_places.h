// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop lets the program do with its windows, and the Qt side of
// the places frontend/window_place.h works out: the screens' free areas in,
// a window's place out.
#include <QRect>

#include <vector>

#include "lcd/catalogue.h"

class QWidget;

namespace app {

// A Wayland client cannot place its windows; the compositor does.
bool programPlacesWindows();
// Nor keep one above the others: that is the compositor's alone.
bool programKeepsWindowsOnTop();
// Why Always on top does nothing here, for the menu to say.
inline constexpr const char* kNoOnTopHere = "This desktop keeps no window above the others at a program's asking";

// The free area of each screen (outside the panels), in the desktop's logical pixels.
std::vector<lcd::Rect> freeAreas();
inline lcd::Rect toRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// A window of our own opens centred over `over`, wholly on a screen, where
// the program places windows; the platform's place elsewhere.
void placeOver(QWidget& window, const QWidget& over);
// Closed while it has the keyboard, `window` hands it to `device`, if that is
// shown: a desktop without a window manager would hand it to no window.
void keyboardBackOnClose(QWidget& window, QWidget& device);
// A Wayland compositor shows a window's new state (full screen left) only with
// a frame committed after it has acknowledged the state, which it tells the
// window itself, not the widget: `widget`, shown, paints one then, where an
// idle device would paint none for seconds while the desktop stays black.
void repaintOnEachWindowState(QWidget& widget);
// A new window of our own beside the device: both of the above.
inline void besideDevice(QWidget& window, QWidget& device) {
    placeOver(window, device);
    keyboardBackOnClose(window, device);
}

}  // namespace app
