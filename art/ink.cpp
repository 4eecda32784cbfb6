// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/ink.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "lcd/scale.h"

namespace art {
namespace {

// Samples across each output pixel: 6 at 1x, and larger pixels fewer, so a
// model pixel gets at least as many as at 1x. The painter's antialiasing
// already measures how much of a sample a shape covers; sampling more finely
// only settles overlaps and near ties, and costs the square of the count.
int samplesPerPixel(double scale) { return std::clamp(static_cast<int>(std::ceil(6.0 / scale - 1e-9)), 1, 6); }

}  // namespace

InkMask drawInk(const lcd::Rect& rect, const InkDrawing& draw, double scale) {
    const lcd::Rect area = lcd::scaled(rect, scale);
    const int k = samplesPerPixel(scale);
    QImage big(area.width * k, area.height * k, QImage::Format_Grayscale8);
    big.fill(Qt::white);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(k, k);
        p.translate(-area.left, -area.top);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        draw(p, PixelGrid(scale));
    }
    InkMask mask{area.width, area.height, std::vector<std::uint8_t>(static_cast<std::size_t>(area.width * area.height))};
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            int darkness = 0;
            for (int sy = 0; sy < k; ++sy) {
                const uchar* line = big.constScanLine(y * k + sy);
                for (int sx = 0; sx < k; ++sx) darkness += 255 - line[x * k + sx];
            }
            mask.ink[static_cast<std::size_t>(y * area.width + x)] = darkness * 2 >= 255 * k * k ? 1 : 0;
        }
    }
    return mask;
}

}  // namespace art
