// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/ink.h"

#include <QImage>

namespace artgen {
namespace {
constexpr int kScale = 6;
}

InkMask drawInk(const lcd::Rect& rect, const InkDrawing& draw) {
    QImage big(rect.width * kScale, rect.height * kScale, QImage::Format_Grayscale8);
    big.fill(Qt::white);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kScale, kScale);
        p.translate(-rect.left, -rect.top);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        draw(p);
    }
    InkMask mask{rect.width, rect.height, std::vector<std::uint8_t>(static_cast<std::size_t>(rect.width * rect.height))};
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) {
            int darkness = 0;
            for (int sy = 0; sy < kScale; ++sy) {
                const uchar* line = big.constScanLine(y * kScale + sy);
                for (int sx = 0; sx < kScale; ++sx) darkness += 255 - line[x * kScale + sx];
            }
            mask.ink[static_cast<std::size_t>(y * rect.width + x)] = darkness * 2 >= 255 * kScale * kScale ? 1 : 0;
        }
    }
    return mask;
}

}  // namespace artgen
