// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/photo_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "lcd/scale.h"

namespace art {
namespace {

// floor(sum / d) for 0 <= sum <= 255 d and d < 256, by a multiplication that
// vectorises: with m = ceil(2^24 / d) = (2^24 + e) / d, e < d, sum * m / 2^24
// exceeds sum / d by sum e / (d 2^24) < 1 / d, as 255 d^2 < 2^24, so the
// floors agree; and sum * m < 2^32.
class Divide {
public:
    explicit Divide(int d) : m_(((1u << 24) + static_cast<std::uint32_t>(d) - 1) / static_cast<std::uint32_t>(d)) { Q_ASSERT(d > 0 && d < 256); }
    int operator()(int sum) const { return static_cast<int>((static_cast<std::uint32_t>(sum) * m_) >> 24); }

private:
    std::uint32_t m_;
};

// A picture's alpha as a plane of bytes, rows `stride` apart.
struct AlphaPlane {
    uchar* bits;
    int width, height;
    qsizetype stride;
    uchar* row(int y) const { return bits + y * stride; }
};

// A box blur of the window 2 radius + 1 across, down every column at once,
// row by row; past the top and bottom the edge rows repeat.
void blurColumns(const AlphaPlane& alpha, int radius, std::vector<uchar>& source, std::vector<int>& sums) {
    const Divide average(2 * radius + 1);
    const int width = alpha.width, height = alpha.height;
    source.resize(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) std::copy_n(alpha.row(y), width, &source[static_cast<std::size_t>(y * width)]);
    const auto row = [&](int y) { return &source[static_cast<std::size_t>(std::clamp(y, 0, height - 1) * width)]; };
    sums.assign(static_cast<std::size_t>(width), 0);
    for (int y = -radius; y <= radius; ++y) {
        const uchar* in = row(y);
        for (int x = 0; x < width; ++x) sums[static_cast<std::size_t>(x)] += in[x];
    }
    for (int y = 0; y < height; ++y) {
        uchar* out = alpha.row(y);
        const uchar *entering = row(y + radius + 1), *leaving = row(y - radius);
        for (int x = 0; x < width; ++x) {
            int& sum = sums[static_cast<std::size_t>(x)];
            out[x] = static_cast<uchar>(average(sum));
            sum += entering[x] - leaving[x];
        }
    }
}

// The same along every row; past the ends the end values repeat.
void blurRows(const AlphaPlane& alpha, int radius, std::vector<uchar>& padded) {
    const Divide average(2 * radius + 1);
    const int width = alpha.width, span = 2 * radius + 1;
    padded.resize(static_cast<std::size_t>(width + span));
    for (int y = 0; y < alpha.height; ++y) {
        uchar* line = alpha.row(y);
        for (int i = 0; i < width + span; ++i) padded[static_cast<std::size_t>(i)] = line[std::clamp(i - radius, 0, width - 1)];
        int sum = 0;
        for (int i = 0; i < span; ++i) sum += padded[static_cast<std::size_t>(i)];
        for (int x = 0; x < width; ++x) {
            line[x] = static_cast<uchar>(average(sum));
            sum += padded[static_cast<std::size_t>(x + span)] - padded[static_cast<std::size_t>(x)];
        }
    }
}

// Three box blurs, each down the columns and then along the rows, approximate
// a gaussian. Drawn large, a shadow's mask has millions of pixels: it is kept
// to a byte each, and blurred with running sums.
void blurAlpha(const AlphaPlane& alpha, int radius) {
    std::vector<uchar> scratch;
    std::vector<int> sums;
    for (int pass = 0; pass < 3; ++pass) {
        blurColumns(alpha, radius, scratch, sums);
        blurRows(alpha, radius, scratch);
    }
}

}  // namespace

void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, int radius, int opacity) {
    // The mask is drawn and blurred in device pixels, on whole pixels of the picture.
    const QTransform& toDevice = p.worldTransform();
    const QPointF shift = toDevice.map(offset) - toDevice.map(QPointF());
    const int blur = lcd::scaled(radius, std::sqrt(std::abs(toDevice.determinant())));
    const QRectF spread = toDevice.mapRect(shape.boundingRect()).translated(shift).adjusted(-3 * blur, -3 * blur, 3 * blur, 3 * blur);
    const QRectF bounds(QPointF(std::floor(spread.left()), std::floor(spread.top())),
                        QPointF(std::ceil(spread.right()), std::ceil(spread.bottom())));
    QImage mask(bounds.size().toSize(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.setTransform(toDevice * QTransform::fromTranslate(-bounds.left() + shift.x(), -bounds.top() + shift.y()));
        m.fillPath(shape, Qt::black);
    }
    const AlphaPlane alpha{mask.bits(), mask.width(), mask.height(), mask.bytesPerLine()};
    if (blur > 0) blurAlpha(alpha, std::max(1, blur / 2));
    for (int y = 0; y < alpha.height; ++y) {
        uchar* line = alpha.row(y);
        for (int x = 0; x < alpha.width; ++x) line[x] = static_cast<uchar>(line[x] * opacity / 255);
    }
    p.save();
    p.resetTransform();
    p.drawImage(bounds.topLeft(), mask);  // an alpha picture paints black
    p.restore();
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

Noise::Noise(QSize size, Grain grain) : size_(size), shifts_(static_cast<std::size_t>(size.width() * size.height())) {
    std::mt19937 random(grain.seed);
    std::uniform_int_distribution<int> shift(-grain.amplitude, grain.amplitude);
    for (std::int8_t& s : shifts_) s = static_cast<std::int8_t>(shift(random));
}

void Noise::addTo(QImage& image) const {
    Q_ASSERT(image.size() == size_ && image.depth() == 32);
    const int width = size_.width();
    for (int y = 0; y < size_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::int8_t* shift = &shifts_[static_cast<std::size_t>(y * width)];
        for (int x = 0; x < width; ++x) {
            const int n = shift[x];
            const QRgb c = line[x];
            line[x] = qRgba(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255),
                            std::clamp(qBlue(c) + n, 0, 255), qAlpha(c));
        }
    }
}

}  // namespace art
