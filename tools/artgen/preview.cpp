// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/preview.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <set>
#include <stdexcept>

#include "lcd/catalogue.h"
#include "tools/artgen/composite.h"

namespace artgen {
namespace {

using lcd::Item;
namespace fs = std::filesystem;

// Qt takes the format from the path's suffix, so the names passed in must end in one it can write.
void save(const QImage& image, const fs::path& path) {
    if (!image.save(QString::fromStdString(path.string()))) throw std::runtime_error("cannot write " + path.string());
}

// Every segment on its own paper, four times its size.
QImage contactSheet(const fs::path& dir) {
    constexpr int kZoom = 4, kCell = 240, kColumns = 8;
    std::vector<Item> items;
    for (int i = 0; i < static_cast<int>(lcd::kItemCount); ++i) {
        if (lcd::isTwoColour(static_cast<Item>(i))) items.push_back(static_cast<Item>(i));
    }
    // Rounds up, so a last row that is only partly filled still gets its space: 9 items in 8
    // columns give (9 + 7) / 8 = 2 rows.
    const int rows = static_cast<int>((items.size() + kColumns - 1) / kColumns);
    // A cell is 240 wide and 240 / 2 + 40 = 160 high. The same height is used for y below, and the
    // two must change together.
    QImage sheet(kColumns * kCell, rows * (kCell / 2 + 40), QImage::Format_RGB32);
    sheet.fill(0x303030);
    QPainter p(&sheet);
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    p.setFont(font);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Cells fill from left to right, then down, with a margin of 6: item 9 stands in column 1
        // of row 1, at x = 246 and y = 166.
        const int x = static_cast<int>(i % kColumns) * kCell + 6;
        const int y = static_cast<int>(i / kColumns) * (kCell / 2 + 40) + 6;
        const QImage image = loadPicture(dir, items[i]);
        // The target rectangle does the enlarging. The picture starts 16 below the cell's top
        // edge, which leaves room for the name, whose baseline is at 11.
        p.drawImage(QRect(x, y + 16, image.width() * kZoom, image.height() * kZoom), image);
        p.setPen(Qt::white);
        // The length is passed along with the data, so the name does not have to end in a zero
        // byte.
        p.drawText(x, y + 11, QString::fromUtf8(lcd::info(items[i]).name.data(), static_cast<int>(lcd::info(items[i]).name.size())));
    }
    return sheet;
}

}  // namespace

// Reads only picture files already on disk, so `artgen pictures` must have filled that directory
// first; a missing picture makes loadPicture throw.
void writePreviews(const fs::path& pictures, const fs::path& out) {
    fs::create_directories(out);
    const QImage lit = compositeDevice(pictures, DeviceView::AllLit);
    save(lit, out / "device_lit.png");
    save(compositeDevice(pictures, DeviceView::Blank), out / "device_blank.png");
    save(compositeDevice(pictures, DeviceView::Closed), out / "device_closed.png");
    for (Item screen : {Item::Im_SchermoL, Item::Im_SchermoR}) {
        const lcd::Rect& r = lcd::info(screen).rect;
        // Takes a border of 4 pixels on each side, hence 8 more in width and height, to show how
        // the screen meets the case around it.
        const QImage crop = lit.copy(r.left - 4, r.top - 4, r.width + 8, r.height + 8);
        // Fast transformation repeats pixels instead of blending them, so each one shows as a
        // sharp 3 by 3 block.
        save(crop.scaled(crop.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation),
             out / (std::string(lcd::info(screen).name) + "_lit_x3.png"));
        // The screen's own file, without segments or border, so this image is smaller than the lit
        // one.
        const QImage blank = loadPicture(pictures, screen);
        save(blank.scaled(blank.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation),
             out / (std::string(lcd::info(screen).name) + "_blank_x3.png"));
    }
    save(contactSheet(pictures), out / "segments_x4.png");
}

}  // namespace artgen
