// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the splash and author windows at the scale they are shown
// (the screen's pixel ratio, times the zoom for the author window): the
// loaded ones at 1, drawn anew at any other scale.
#include <QPixmap>

#include "view/picture_set.h"

namespace view {

QPixmap splashPicture(const PictureSet& pictures, double scale);
QPixmap authorPhoto(const PictureSet& pictures, double scale, double pixelRatio);

}  // namespace view
