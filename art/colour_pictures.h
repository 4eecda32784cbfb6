// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour pictures of the device and its companion windows. Every one is
// drawn at a scale (device pixels per model pixel: the screen's pixel ratio
// times the zoom), its size the model size scaled by lcd::scaled, so it is as
// sharp at any scale as at 1x; scale 1 gives the pictures the program embeds.
#include <QImage>

#include "lcd/catalogue.h"

class QPainter;
class QRectF;

namespace art {

inline constexpr QRgb kWindowBackground = 0x453D44;
inline constexpr QRgb kBlankLcd = 0x888888;

// A blank screen with its printed artwork (Im_SchermoL or Im_SchermoR), covering
// its catalogue rectangle scaled; under every opaque segment it is plain LCD grey.
QImage drawScreen(lcd::Item screen, double scale = 1.0);

// The opened device with every push button in the given state; Im_Base is the pressed one,
// the buttons' own pictures are cut from the released one.
QImage drawOpenDevice(bool buttonsPressed, double scale = 1.0);
// Both at once, what they share drawn once.
struct OpenDevice {
    QImage pressed, released;
};
OpenDevice drawOpenDeviceBothWays(double scale = 1.0);
QImage drawClosedCase(double scale = 1.0);

// The painted scene of the box art: a liner on fire at dusk and a lifeboat
// pulling away, filling `area`.
void paintRescueScene(QPainter& p, const QRectF& area);

// The opened device with its screens lit, from a composite of the finished
// pictures at any scale of 1 or more (its width tells which).
QImage drawSplashPicture(const QImage& litDevice, double scale = 1.0);
QImage drawAuthorPhoto(double scale = 1.0);
QImage drawIcon(int size);

}  // namespace art
