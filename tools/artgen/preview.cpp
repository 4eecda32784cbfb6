#include "tools/artgen/preview.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <set>
#include <stdexcept>

#include "lcd/catalogue.h"
#include "lcd/tables.h"

namespace artgen {
namespace {

using lcd::Item;
namespace fs = std::filesystem;

QImage load(const fs::path& dir, Item item) {
    const lcd::ItemInfo& info = lcd::info(item);
    const char* ext = info.art == lcd::Art::Jpeg ? ".jpg" : ".bmp";
    QImage image(QString::fromStdString((dir / (std::string(info.name) + ext)).string()));
    if (image.isNull()) throw std::runtime_error("cannot read the picture of " + std::string(info.name));
    return image.convertToFormat(QImage::Format_RGB32);
}

// Transparent segments leave their white paper undrawn, as the program does.
void drawItem(QPainter& p, const fs::path& dir, Item item) {
    const lcd::ItemInfo& info = lcd::info(item);
    QImage image = load(dir, item);
    if (info.transparent) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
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
        if (item == lcd::Num(d)) return false;
    }
    return lcd::isTwoColour(item);
}

QImage device(const fs::path& dir, bool lit, bool closed) {
    QImage out(766, 416, QImage::Format_RGB32);
    QPainter p(&out);
    for (int i = 0; i < static_cast<int>(lcd::kItemCount); ++i) {
        const Item item = static_cast<Item>(i);
        const lcd::ItemInfo& info = lcd::info(item);
        if (item == Item::Im_Front && !closed) continue;
        if (info.art == lcd::Art::None || info.art == lcd::Art::Shape) continue;
        if (info.art == lcd::Art::TwoColour) {
            if (!lit || !litAfterFill(item)) continue;
            const int slot = item == lcd::NumPos(1) ? 1 : item == lcd::NumPos(2) ? 2 : item == lcd::NumPos(3) ? 3 : item == lcd::NumPos(4) ? 4 : 0;
            if (slot) {
                const QImage glyph = load(dir, lcd::Num(slot == 1 ? 1 : slot == 2 ? 2 : 0));
                p.drawImage(info.rect.left, info.rect.top, glyph);
                continue;
            }
        }
        drawItem(p, dir, item);
    }
    return out;
}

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
    const int rows = static_cast<int>((items.size() + kColumns - 1) / kColumns);
    QImage sheet(kColumns * kCell, rows * (kCell / 2 + 40), QImage::Format_RGB32);
    sheet.fill(0x303030);
    QPainter p(&sheet);
    QFont font("Liberation Sans");
    font.setPixelSize(12);
    p.setFont(font);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int x = static_cast<int>(i % kColumns) * kCell + 6;
        const int y = static_cast<int>(i / kColumns) * (kCell / 2 + 40) + 6;
        const QImage image = load(dir, items[i]);
        p.drawImage(QRect(x, y + 16, image.width() * kZoom, image.height() * kZoom), image);
        p.setPen(Qt::white);
        p.drawText(x, y + 11, QString::fromUtf8(lcd::info(items[i]).name.data(), static_cast<int>(lcd::info(items[i]).name.size())));
    }
    return sheet;
}

}  // namespace

void writePreviews(const fs::path& pictures, const fs::path& out) {
    fs::create_directories(out);
    const QImage lit = device(pictures, true, false);
    save(lit, out / "device_lit.png");
    save(device(pictures, false, false), out / "device_blank.png");
    save(device(pictures, false, true), out / "device_closed.png");
    for (Item screen : {Item::Im_SchermoL, Item::Im_SchermoR}) {
        const lcd::Rect& r = lcd::info(screen).rect;
        const QImage crop = lit.copy(r.left - 4, r.top - 4, r.width + 8, r.height + 8);
        save(crop.scaled(crop.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation),
             out / (std::string(lcd::info(screen).name) + "_lit_x3.png"));
        const QImage blank = load(pictures, screen);
        save(blank.scaled(blank.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation),
             out / (std::string(lcd::info(screen).name) + "_blank_x3.png"));
    }
    save(contactSheet(pictures), out / "segments_x4.png");
}

}  // namespace artgen
