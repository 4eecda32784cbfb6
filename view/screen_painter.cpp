// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/screen_painter.h"

#include "lcd/scale.h"

namespace view {

// Paints a device screen item by item through a painter. paintDevice supplies a fresh image,
// pictures from drawnAt, which draws a missing scale before it returns, and an area covering the
// whole image, so nothing is skipped for lying outside it.
QImage paintDevice(const lcd::Screen& screen, const PictureSet& pictures, double scale) {
    QImage image(lcd::scaled(lcd::kOpenedWidth, scale), lcd::scaled(lcd::kHeight, scale), QImage::Format_RGB32);
    image.fill(kWindowColour);
    QPainter painter(&image);
    paintScreen(painter, screen, pictures.drawnAt(scale), QRegion(image.rect()), ViewGeometry{scale, 1.0, {}});
    return image;
}

void paintScreen(QPainter& painter, const lcd::Screen& screen, const PictureSet::Drawn& pictures, const QRegion& area,
                 const ViewGeometry& geometry) {
    // Catalogue order is the drawing order: where rectangles overlap, the later item covers the
    // earlier.
    for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
        const auto item = static_cast<lcd::Item>(i);
        const auto shown = screen.pictureOf(item);
        if (!shown) continue;
        const QRect rect = deviceRect(geometry, lcd::info(item).rect);
        if (!area.intersects(rect)) continue;
        // The picture comes from `*shown`, the place from `item`, so one glyph can serve several
        // digit slots.
        const QPixmap* picture = pictures.forItem(*shown);
        if (!picture) continue;
        painter.save();
        // A stretched picture's size is not rounded: 33 pixels at 1.5 make 49.5. The clip keeps it
        // inside its item's whole-pixel rectangle.
        painter.setClipRect(rect);
        // Pictures of another scale (a test's window has only the loaded
        // ones; a window's new scale is still being drawn) are stretched.
        if (pictures.scale == geometry.scale)
            painter.drawPixmap(rect.topLeft(), *picture);
        else
            painter.drawPixmap(QRectF(rect.topLeft(), QSizeF(picture->size()) * (geometry.scale / pictures.scale)),
                               *picture, picture->rect());
        painter.restore();
    }
}

}  // namespace view
