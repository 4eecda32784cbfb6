// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/composite.h"

#include <QPainter>
#include <optional>
#include <stdexcept>
#include <string>

#include "lcd/tables.h"

namespace artgen {

using lcd::Item;
namespace fs = std::filesystem;

// The suffix must follow the choice writePictures makes: .jpg for Jpeg art, .bmp for the rest.
// Items of kind None or Shape get no file there, so asking for one throws; compositeDevice skips
// them first.
QImage loadPicture(const fs::path& dir, Item item) {
    const lcd::ItemInfo& info = lcd::info(item);
    const char* ext = info.art == lcd::Art::Jpeg ? ".jpg" : ".bmp";
    QImage image(QString::fromStdString((dir / (std::string(info.name) + ext)).string()));
    if (image.isNull()) throw std::runtime_error("cannot read the picture of " + std::string(info.name));
    return image.convertToFormat(QImage::Format_RGB32);
}

namespace {

// Transparent segments leave their white paper undrawn, as the program does.
void drawItem(QPainter& p, const fs::path& dir, Item item) {
    const lcd::ItemInfo& info = lcd::info(item);
    QImage image = loadPicture(dir, item);
    if (info.transparent) {
        // loadPicture returns RGB32, which has no usable alpha, so the picture needs a format that
        // can hold transparent pixels.
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Only exact white is cleared. That works because transparent segments are stored
                // losslessly with 0xFFFFFF as their paper; a nearly white pixel would stay
                // visible.
                if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = 0;
            }
        }
    }
    p.drawImage(info.rect.left, info.rect.top, image);
}

// What the screen shows after Riempi_Schermo: everything but PM, the clock at 12:00.
bool litAfterFill(Item item) {
    if (item == Item::Im_TimePM) return false;
    for (int d = 0; d <= 9; ++d) {
        // The digit pictures are not drawn at their own places; compositeDevice draws them at the
        // clock positions instead.
        if (item == lcd::Num(d)) return false;
    }
    return lcd::isTwoColour(item);
}

// The digits after a reset read 12:00.
std::optional<int> slotDigit(Item item) {
    constexpr int kDigits[] = {1, 2, 0, 0};
    for (int slot = 1; slot <= 4; ++slot) {
        // Slots count from 1 and the array from 0, so slot 2 reads kDigits[1], which is 2.
        if (item == lcd::NumPos(slot)) return kDigits[slot - 1];
    }
    return std::nullopt;
}

}  // namespace

QImage compositeDevice(const fs::path& dir, DeviceView view) {
    const bool lit = view == DeviceView::AllLit, closed = view == DeviceView::Closed;
    QImage out(lcd::kOpenedWidth, lcd::kHeight, QImage::Format_RGB32);
    QPainter p(&out);
    // Items are painted in the order of their enum values, so a later one covers an earlier one;
    // reordering the catalogue changes the result.
    for (int i = 0; i < static_cast<int>(lcd::kItemCount); ++i) {
        const Item item = static_cast<Item>(i);
        const lcd::ItemInfo& info = lcd::info(item);
        // The front of the case would hide the opened device, so only the Closed view draws it.
        if (item == Item::Im_Front && !closed) continue;
        if (info.art == lcd::Art::None || info.art == lcd::Art::Shape) continue;
        if (info.art == lcd::Art::TwoColour) {
            if (!lit || !litAfterFill(item)) continue;
            // The slot's item gives the place and the digit's item gives the pixels: slot 2 shows
            // Num(2) at NumPos(2). The digit goes down with its paper, and the slot's own picture
            // is never loaded.
            if (const auto digit = slotDigit(item)) {
                p.drawImage(info.rect.left, info.rect.top, loadPicture(dir, lcd::Num(*digit)));
                continue;
            }
        }
        drawItem(p, dir, item);
    }
    return out;
}

}  // namespace artgen
