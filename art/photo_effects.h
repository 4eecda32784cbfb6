// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What makes a painted picture look photographed: soft shadows, the grain of
// brushed metal, sensor noise. Shapes, offsets and streaks are in the
// painter's units (the model's); the blur and the noise work on device pixels,
// so a picture drawn larger is as smooth, never a small one blown up.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>
#include <vector>

namespace art {

// A black shadow of `shape`, at most `opacity` (0..255) dark, blurred over about
// `radius` model pixels, painted under what follows.
void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, int radius, int opacity);
// Fine horizontal streaks of lighter and darker metal within `shape`.
void brushedGrain(QPainter& p, const QPainterPath& shape, unsigned seed, int strength);
// Photographic noise: every pixel's brightness shifted by up to `amplitude`
// (at most 127) either way, the shifts drawn from `seed` in reading order.
// Pictures of one size and grain get the same noise: it is drawn once for both.
class Noise {
public:
    struct Grain {
        int amplitude;
        unsigned seed;
    };
    Noise(QSize size, Grain grain);
    // Onto a 32-bit picture of that size.
    void addTo(QImage& image) const;

private:
    QSize size_;
    std::vector<std::int8_t> shifts_;
};

}  // namespace art
