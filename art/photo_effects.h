// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What makes a painted picture look photographed: soft shadows, the grain of
// brushed metal, sensor noise.
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace artgen {

// A shadow of `shape`, blurred over about `radius` pixels, painted under what follows.
void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, int radius, const QColor& colour);
// Fine horizontal streaks of lighter and darker metal within `shape`.
void brushedGrain(QPainter& p, const QPainterPath& shape, unsigned seed, int strength);
// Photographic noise over the whole picture.
void addNoise(QImage& image, int amplitude, unsigned seed);

}  // namespace artgen
