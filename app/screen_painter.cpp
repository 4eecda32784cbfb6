// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_painter.h"

#include "lcd/scale.h"
#include "lcd/tables.h"
#include "device/device_window.h"

namespace app {
namespace {

// Paints a screen item by item, into a fresh image through paintDevice() or onto a caller's
// painter through paintScreen(), which does the drawing for both. An item that is visible and
// meets the area gets a picture: the glyph its digit slot holds, or its own. The slot lookup
// answers 0 for an item that is no digit slot, so a slot numbered 0 would be drawn as a plain
// item.
int slotNumber(lcd::Item item) {
    for (int p : lcd::kDigitSlots) {
        if (item == lcd::NumPos(p)) return p;
    }
    return 0;
}

}  // namespace

QRect itemRect(lcd::Item item) {
    const auto& r = lcd::info(item).rect;
    return QRect(r.left, r.top, r.width, r.height);
}

QImage paintDevice(const lcd::Screen& screen, const PictureSet& pictures, double scale) {
    QImage image(lcd::scaled(device::kOpenedWidth, scale), lcd::scaled(device::kHeight, scale), QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, so the fill has to come before the items.
    image.fill(kWindowColour);
    QPainter painter(&image);
    paintScreen(painter, screen, pictures, QRegion(image.rect()), ViewGeometry{scale, 1.0, {}});
    return image;
}

void paintScreen(QPainter& painter, const lcd::Screen& screen, const PictureSet& pictures, const QRegion& area,
                 const ViewGeometry& view) {
    // Items are drawn in the order of their enum values, so where two overlap the later value ends
    // on top.
    for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
        const auto item = static_cast<lcd::Item>(i);
        if (!screen.visible(item)) continue;
        const QRect rect = view.deviceRect(lcd::info(item).rect);
        if (!area.intersects(rect)) continue;
        const QPixmap* picture = nullptr;
        if (const int slot = slotNumber(item)) {
            // A slot draws the glyph it was given, or nothing at all.
            if (auto digit = screen.slotGlyph(slot)) picture = pictures.forItem(lcd::Num(*digit), view.scale);
        } else {
            picture = pictures.forItem(item, view.scale);
        }
        if (!picture) continue;
        painter.save();
        // This clip replaces the painter's own until restore(), and cuts off whatever part of a
        // picture exceeds its item's rectangle.
        painter.setClipRect(rect);
        // Drawn at its own size, or stretched where it was not drawn at this scale.
        if (pictures.pictureScale(view.scale) == view.scale)
            painter.drawPixmap(rect.topLeft(), *picture);
        else
            painter.drawPixmap(QRectF(rect.topLeft(), picture->size() * view.scale), *picture, picture->rect());
        painter.restore();
    }
}

}  // namespace app
