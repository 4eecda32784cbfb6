// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/photo_effects.h"

#include <algorithm>
#include <random>
#include <vector>

namespace artgen {
namespace {

// Three box blurs of the alpha channel approximate a gaussian.
void blurAlpha(QImage& image, int radius) {
    const int w = image.width(), h = image.height();
    std::vector<int> line;
    for (int pass = 0; pass < 3; ++pass) {
        for (int horizontal = 0; horizontal < 2; ++horizontal) {
            const int n = horizontal ? w : h, lines = horizontal ? h : w;
            line.assign(static_cast<std::size_t>(n), 0);
            for (int l = 0; l < lines; ++l) {
                const auto px = [&](int i) -> QRgb& {
                    return reinterpret_cast<QRgb*>(image.scanLine(horizontal ? l : i))[horizontal ? i : l];
                };
                for (int i = 0; i < n; ++i) line[static_cast<std::size_t>(i)] = qAlpha(px(i));
                int sum = 0;
                for (int i = -radius; i <= radius; ++i) sum += line[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
                for (int i = 0; i < n; ++i) {
                    px(i) = qRgba(0, 0, 0, sum / (2 * radius + 1));
                    sum += line[static_cast<std::size_t>(std::clamp(i + radius + 1, 0, n - 1))];
                    sum -= line[static_cast<std::size_t>(std::clamp(i - radius, 0, n - 1))];
                }
            }
        }
    }
}

}  // namespace

void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, int radius, const QColor& colour) {
    const QRectF bounds = shape.boundingRect().translated(offset).adjusted(-3 * radius, -3 * radius, 3 * radius, 3 * radius);
    QImage mask(bounds.size().toSize(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.translate(-bounds.topLeft() + offset);
        m.fillPath(shape, Qt::black);
    }
    if (radius > 0) blurAlpha(mask, std::max(1, radius / 2));
    for (int y = 0; y < mask.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            line[x] = qRgba(colour.red(), colour.green(), colour.blue(), qAlpha(line[x]) * colour.alpha() / 255);
        }
    }
    p.drawImage(bounds.topLeft(), mask);
}

void brushedGrain(QPainter& p, const QPainterPath& shape, unsigned seed, int strength) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const QRectF b = shape.boundingRect();
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    for (double y = b.top(); y < b.bottom(); y += 0.5) {
        const double x = b.left() + unit(random) * b.width();
        const double length = 20.0 + unit(random) * 120.0;
        const bool light = unit(random) < 0.5;
        const int alpha = static_cast<int>(unit(random) * strength);
        p.setPen(QPen(light ? QColor(255, 255, 255, alpha) : QColor(0, 0, 0, alpha), 0.6));
        p.drawLine(QPointF(x - length / 2, y), QPointF(x + length / 2, y));
    }
    p.restore();
}

void addNoise(QImage& image, int amplitude, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(-amplitude, amplitude);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = noise(random);
            const QRgb c = line[x];
            line[x] = qRgba(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                            std::clamp(qBlue(c) + n, 0, 255), qAlpha(c));
        }
    }
}

}  // namespace artgen
