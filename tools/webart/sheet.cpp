// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/webart/sheet.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace webart {

// Packs pictures into rows, tallest first, and draws them on one transparent sheet. The layout is
// worked out when the image or the places are first asked for and then kept, so both describe the
// same sheet. Places stay in the order of the pictures, not of the packing, and a null picture
// keeps a null rectangle.
void Sheet::pack() {
    if (!places_.empty() || pictures_.empty()) return;
    places_.assign(pictures_.size(), QRect());
    long long area = 0;
    int widest = 0;
    for (const QImage& p : pictures_) {
        area += static_cast<long long>(p.width()) * p.height();
        widest = std::max(widest, p.width());
    }
    // Aims at a roughly square sheet that still holds the widest picture: four of 100 x 100 cover
    // 40000 pixels, and the root 200 times 1.2 gives a width of 240, so two fit in a row.
    const int width = std::max(widest, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)) * 1.2)));
    std::vector<std::size_t> order(pictures_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return pictures_[a].height() > pictures_[b].height(); });
    int x = 0, y = 0, rowHeight = 0;
    for (std::size_t i : order) {
        const QImage& p = pictures_[i];
        if (p.isNull()) continue;
        if (x + p.width() > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        places_[i] = QRect(x, y, p.width(), p.height());
        x += p.width();
        rowHeight = std::max(rowHeight, p.height());
    }
    size_ = QSize(width, y + rowHeight);
}

QImage Sheet::image() {
    pack();
    QImage sheet(size_, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    // Source mode copies each picture's alpha as it stands instead of blending it with the sheet.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (!pictures_[i].isNull()) painter.drawImage(places_[i].topLeft(), pictures_[i]);
    }
    return sheet;
}

const std::vector<QRect>& Sheet::places() {
    pack();
    return places_;
}

bool Sheet::empty() const {
    return std::all_of(pictures_.begin(), pictures_.end(), [](const QImage& p) { return p.isNull(); });
}

}  // namespace webart
