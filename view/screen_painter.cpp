// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/screen_painter.h"

#include "lcd/scale.h"

namespace view {

QImage paintDevice(const lcd::Screen& screen, const PictureSet& pictures, double scale) {
    QImage image(lcd::scaled(lcd::kOpenedWidth, scale), lcd::scaled(lcd::kHeight, scale), QImage::Format_RGB32);
    image.fill(kWindowColour);
    QPainter painter(&image);
    paintScreen(painter, screen, pictures, QRegion(image.rect()), ViewGeometry{scale, 1.0, {}});
    return image;
}

void paintScreen(QPainter& painter, const lcd::Screen& screen, const PictureSet& pictures, const QRegion& area,
                 const ViewGeometry& geometry) {
    for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
        const auto item = static_cast<lcd::Item>(i);
        const auto shown = screen.pictureOf(item);
        if (!shown) continue;
        const QRect rect = deviceRect(geometry, lcd::info(item).rect);
        if (!area.intersects(rect)) continue;
        const QPixmap* picture = pictures.forItem(*shown, geometry.scale);
        if (!picture) continue;
        painter.save();
        painter.setClipRect(rect);
        // Without a renderer (a test's window) the loaded pictures are all there is at any scale.
        if (pictures.pictureScale(geometry.scale) == geometry.scale)
            painter.drawPixmap(rect.topLeft(), *picture);
        else
            painter.drawPixmap(QRectF(rect.topLeft(), picture->size() * geometry.scale), *picture, picture->rect());
        painter.restore();
    }
}

}  // namespace view
