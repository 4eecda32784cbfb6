// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/companion_pictures.h"

#include <algorithm>

#include "view/screen_painter.h"
#include "art/colour_pictures.h"
#include "lcd/whole_screen.h"

namespace view {
namespace {

QPixmap withRatio(QImage image, double ratio) {
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

QPixmap splashPicture(const PictureSet& pictures, double scale) {
    if (scale == 1.0) return pictures.named("Im_Piccina");
    // The splash shows the device at a quarter of its size: the lit device at
    // 1x holds enough pixels up to a scale of 3.
    const QImage lit = paintDevice(lcd::everySegmentLit(), pictures, std::max(1.0, scale / 3.0));
    return withRatio(art::drawSplashPicture(lit, scale), scale);
}

QPixmap authorPhoto(const PictureSet& pictures, double scale, double pixelRatio) {
    if (scale == 1.0) return pictures.named("Im_Foto");
    return withRatio(art::drawAuthorPhoto(scale), pixelRatio);
}

}  // namespace view
