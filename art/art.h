// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour pictures of the device and its companion windows.
#include <QImage>

#include "lcd/catalogue.h"

namespace artgen {

inline constexpr QRgb kWindowBackground = 0x453D44;
inline constexpr QRgb kBlankLcd = 0x888888;

// A blank screen with its printed artwork (Im_SchermoL or Im_SchermoR), at its catalogue size.
QImage drawScreen(lcd::Item screen);

// The opened device with every push button in the given state; Im_Base is the pressed one,
// the buttons' own pictures are cut from the released one.
QImage drawOpenDevice(bool buttonsPressed);
QImage drawClosedCase();

// The painted scene of the box art: a liner on fire at dusk and a lifeboat
// pulling away, filling `area`.
void paintRescueScene(QPainter& p, const QRectF& area);

// The opened device with its screens lit, from a composite of the finished pictures.
QImage drawSplashPicture(const QImage& litDevice);
QImage drawAuthorPhoto();
QImage drawIcon(int size);

}  // namespace artgen
