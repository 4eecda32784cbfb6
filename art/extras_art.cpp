// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "art/colour_pictures.h"
#include "art/photo_effects.h"
#include "art/printing.h"
#include "lcd/scale.h"

namespace art {
namespace {

// Fits a design drawn in a 300 x 200 box into `area`, keeping its proportions
// by widening the sky and the sea rather than stretching the ship.
QTransform designToArea(const QRectF& area) {
    // The larger ratio makes the design cover the area, not fit inside it. For the closed case's
    // 301 x 248 panel that is max(1.003, 1.24): the design becomes 372 wide and 35.5 falls outside
    // on either side. No clip is set here, so the caller must set one.
    const double s = std::max(area.width() / 300.0, area.height() / 200.0);
    QTransform t;
    // Qt applies the last of these steps to a point first: the design's middle, 150, 100, moves to
    // 0, 0, is scaled there, and lands on the area's centre.
    t.translate(area.center().x(), area.center().y());
    t.scale(s, s);
    t.translate(-150.0, -100.0);
    return t;
}

// A puff that fades to nothing at its radius, so overlapping puffs show no rims. It uses the pen
// it finds, which the caller has switched off.
void smokeCloud(QPainter& p, QPointF c, double r, int alpha) {
    QRadialGradient g(c, r);
    g.setColorAt(0.0, QColor(0x8c, 0x7c, 0x88, alpha));
    g.setColorAt(0.6, QColor(0x6c, 0x5c, 0x6a, alpha * 2 / 3));
    g.setColorAt(1.0, QColor(0x5a, 0x4c, 0x58, 0));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

}  // namespace

// Sky and sea are painted in the caller's coordinates so that they fill the whole area; the rest
// is drawn back to front in the 300 x 200 design. The painter's state is saved and restored, so
// the caller keeps its own transform, pen and brush.
void paintRescueScene(QPainter& p, const QRectF& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, QColor(0x1b, 0x24, 0x42));
    sky.setColorAt(0.45, QColor(0x6a, 0x3c, 0x52));
    // Two stops only 0.01 apart turn the gradient into a sharp edge: the horizon.
    sky.setColorAt(0.62, QColor(0xe0, 0x7a, 0x40));
    sky.setColorAt(0.63, QColor(0x24, 0x3a, 0x58));
    sky.setColorAt(1.0, QColor(0x0e, 0x1a, 0x2c));
    p.setBrush(sky);
    p.drawRect(area);
    // true combines this with the transform already set, so the caller's scale still applies.
    p.setTransform(designToArea(area), true);
    // 126 of 200 is 0.63, the place of the sea's first stop, so ship and horizon meet where the
    // area's height decides the scale.
    const double horizon = 126.0;

    // Smoke drifting over the dusk sky, then the ship against the glow.
    for (double funnel : {121.0, 181.0}) {
        // From the farthest puff to the nearest, so the denser ones lie on top. For the funnel at
        // 121, puff 7 is centred at 31.6, -2.5 with radius 25.2 and alpha 65, puff 0 at 117, 50
        // with radius 7 and alpha 170.
        for (int i = 7; i >= 0; --i) {
            smokeCloud(p, QPointF(funnel - 4 - i * 8.0 - i * i * 0.6, 50 - i * 7.5), 7 + i * 2.6, 170 - i * 15);
        }
    }
    QRadialGradient glow(QPointF(150, 112), 95);
    glow.setColorAt(0.0, QColor(0xff, 0x9a, 0x40, 120));
    glow.setColorAt(0.5, QColor(0xff, 0x9a, 0x40, 50));
    glow.setColorAt(1.0, QColor(0xff, 0x9a, 0x40, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(150, 112), 95, 95);

    QPainterPath hull;
    hull.moveTo(70, 104);
    hull.lineTo(232, 104);
    hull.lineTo(224, horizon + 4);
    // The hull ends 4 below the horizon, so that the ship sits in the water and not on its edge.
    hull.lineTo(86, horizon + 4);
    hull.closeSubpath();
    p.setBrush(QColor(0x16, 0x12, 0x18));
    p.drawPath(hull);
    p.drawRect(QRectF(96, 92, 110, 12));
    p.drawRect(QRectF(112, 82, 76, 10));
    p.drawRect(QRectF(128, 74, 42, 8));
    p.drawRect(QRectF(116, 60, 10, 22));
    p.drawRect(QRectF(176, 64, 10, 28));
    p.setBrush(QColor(0xff, 0xc0, 0x60));
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 12 - row * 3; ++i) {
            // Leaves some windows dark in a fixed pattern, so the picture comes out the same on
            // each run: in row 0, windows 0, 5 and 10 are skipped.
            if ((i * 7 + row * 3) % 5 == 0) continue;
            p.drawRect(QRectF(100 + row * 16 + i * 9.0, 95 - row * 10.0, 3, 3));
        }
    }
    for (double x : {121.0, 181.0}) {
        QRadialGradient fire(QPointF(x, 58), 12);
        fire.setColorAt(0.0, QColor(0xff, 0xe0, 0x80, 255));
        fire.setColorAt(0.4, QColor(0xff, 0x80, 0x30, 220));
        fire.setColorAt(1.0, QColor(0xff, 0x50, 0x20, 0));
        p.setBrush(fire);
        p.drawEllipse(QPointF(x, 58), 10, 14);
    }
    // Reflections of the fire in the sea.
    for (int i = 0; i < 14; ++i) {
        const double y = horizon + 8 + i * 5.5;
        const double w = 30 + i * 7.0;
        // The strips widen from 30 to 121 while their alpha falls from 120 to 16; more than 15
        // strips would take it below zero.
        p.setBrush(QColor(0xff, 0x90, 0x40, 120 - i * 8));
        p.drawRect(QRectF(150 - w / 2 + std::sin(i * 1.7) * 10, y, w, 1.2));
    }
    // The lifeboat pulling away with its rescued crew.
    QPainterPath boat;
    boat.moveTo(34, 168);
    boat.lineTo(104, 168);
    boat.quadTo(100, 180, 90, 181);
    boat.lineTo(48, 181);
    boat.quadTo(38, 180, 34, 168);
    p.setBrush(kOrange);
    p.drawPath(boat);
    p.setBrush(QColor(0xf2, 0xe8, 0xd8));
    p.drawRect(QRectF(40, 172, 56, 2));
    p.setBrush(QColor(0x10, 0x0e, 0x12));
    for (int i = 0; i < 4; ++i) {
        const double x = 48 + i * 14.0;
        p.drawEllipse(QPointF(x, 157), 3.2, 3.2);
        // The bodies end at 169, one below the boat's upper edge at 168, so no gap shows between
        // crew and boat.
        p.drawRoundedRect(QRectF(x - 3.5, 160, 7, 9), 2, 2);
    }
    // A shark's fin circling.
    QPainterPath fin;
    fin.moveTo(236, 176);
    fin.quadTo(240, 164, 250, 158);
    fin.quadTo(248, 168, 254, 176);
    fin.closeSubpath();
    p.setBrush(QColor(0x0c, 0x12, 0x1c));
    p.drawPath(fin);
    p.setPen(QPen(QColor(0xc8, 0xd8, 0xe8, 120), 1.0));
    p.drawLine(QPointF(228, 177), QPointF(262, 177));
    p.restore();
}

// Cuts the device out of the lit picture, shrinks it to the splash's width and sets a fading
// mirror image beneath it. The two scales are independent: one reads the source, the other sizes
// the result.
QImage drawSplashPicture(const QImage& litDevice, double scale) {
    QImage image(lcd::scaled(198, scale), lcd::scaled(170, scale), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Cut to the case itself, with the window's colour around it gone to
    // black, at the lit device's own scale; shrunk once, to this one's pixels.
    const double litScale = litDevice.width() / static_cast<double>(lcd::kOpenedWidth);
    const lcd::Rect cut = lcd::scaled(lcd::Rect{6, 10, 754, 396}, litScale);
    // The height of 0 is not used: the real one follows from the width, about 102 at scale 1. The
    // reflection then starts at 125 and ends at 169, within the 170 of the picture.
    const lcd::Rect place = lcd::scaled(lcd::Rect{2, 22, 194, 0}, scale);
    const QImage device = litDevice.copy(cut.left, cut.top, cut.width, cut.height).scaledToWidth(place.width, Qt::SmoothTransformation);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(place.left, place.top, device.width(), device.height()), 6 * scale, 6 * scale);
    p.setClipPath(outline);
    p.drawImage(QPointF(place.left, place.top), device);
    // The clip follows the device's outline and would hide the reflection below it.
    p.setClipping(false);
    // Its reflection on a black table, a model pixel below.
    const int depth = lcd::scaled(44, scale);
    // Flipped upside down, the device's bottom edge comes first, so the top rows are the ones to
    // keep. The format needs an alpha channel for the fade that follows.
    QImage reflection = device.mirrored(false, true).copy(0, 0, device.width(), depth).convertToFormat(QImage::Format_ARGB32);
    QPainter r(&reflection);
    // DestinationIn keeps the picture's colours and multiplies its alpha by that of the fade, so
    // the black of the gradient does not show: about 31 % at the top, nothing at the bottom.
    r.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient fade(0, 0, 0, depth);
    fade.setColorAt(0.0, QColor(0, 0, 0, 80));
    fade.setColorAt(1.0, QColor(0, 0, 0, 0));
    r.fillRect(reflection.rect(), fade);
    r.end();
    p.drawImage(QPointF(place.left, place.top + device.height() + lcd::scaled(1, scale)), reflection);
    p.end();
    return image;
}

QImage drawAuthorPhoto(double scale) {
    // A holiday snapshot of the coast at sunset: a lighthouse on its point, a
    // sail on the horizon, the sun's road across the water.
    QImage image(lcd::scaled(252, scale), lcd::scaled(84, scale), QImage::Format_RGB32);
    image.fill(Qt::black);  // a rounded-up edge is never left undrawn
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    const double horizon = 50.0;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(0x3a, 0x4a, 0x7a));
    sky.setColorAt(0.6, QColor(0xc8, 0x7a, 0x6a));
    sky.setColorAt(1.0, QColor(0xf2, 0xb0, 0x60));
    p.fillRect(QRectF(0, 0, 252, horizon), sky);
    QLinearGradient sea(0, horizon, 0, 84);
    sea.setColorAt(0.0, QColor(0x5a, 0x5a, 0x78));
    sea.setColorAt(1.0, QColor(0x1c, 0x2a, 0x40));
    p.fillRect(QRectF(0, horizon, 252, 84 - horizon), sea);
    QRadialGradient sun(QPointF(160, horizon), 22);
    sun.setColorAt(0.0, QColor(0xff, 0xf0, 0xc0));
    sun.setColorAt(0.45, QColor(0xff, 0xc0, 0x60));
    sun.setColorAt(1.0, QColor(0xff, 0xa0, 0x50, 0));
    p.setBrush(sun);
    // The gradient is centred on the horizon but the rectangle stops there, so the upper half of
    // the sun shows, as if setting.
    p.drawRect(QRectF(130, horizon - 30, 60, 30));
    for (int i = 0; i < 12; ++i) {
        const double y = horizon + 2 + i * 2.6;
        const double w = 10 + i * 3.5;
        p.setBrush(QColor(0xff, 0xc8, 0x70, 200 - i * 14));
        // Twelve strips fit above the lower edge: the last lies at y 80.6 of 84, 48.5 wide, with
        // alpha 46. The sine shifts them by up to 3 to break the column.
        p.drawRect(QRectF(160 - w / 2 + std::sin(i * 2.1) * 3, y, w, 1.0));
    }
    // The rocky point and its lighthouse.
    QPainterPath point;
    point.moveTo(0, 56);
    point.cubicTo(20, 40, 48, 42, 70, 58);
    point.lineTo(84, 84);
    point.lineTo(0, 84);
    point.closeSubpath();
    p.setBrush(QColor(0x22, 0x1c, 0x24));
    p.drawPath(point);
    QPolygonF tower{{30, 44}, {40, 44}, {38.5, 14}, {31.5, 14}};
    p.setBrush(QColor(0xe8, 0xe0, 0xd8));
    p.drawPolygon(tower);
    p.setBrush(QColor(0xb8, 0x40, 0x38));
    for (double y : {20.0, 32.0}) p.drawRect(QRectF(31, y, 8.5, 5));
    p.setBrush(QColor(0x30, 0x2a, 0x30));
    p.drawRect(QRectF(30.5, 8, 9, 6));
    QRadialGradient lamp(QPointF(35, 11), 14);
    lamp.setColorAt(0.0, QColor(0xff, 0xf4, 0xc0, 230));
    lamp.setColorAt(1.0, QColor(0xff, 0xf4, 0xc0, 0));
    // The light reaches zero alpha at 14, the radius of the ellipse, so the glow has no visible
    // edge.
    p.setBrush(lamp);
    p.drawEllipse(QPointF(35, 11), 14, 14);
    // A sail far out.
    p.setBrush(QColor(0x2a, 0x26, 0x34));
    p.drawPolygon(QPolygonF{{212, 48}, {212, 36}, {219, 48}});
    p.drawRect(QRectF(208, 48, 13, 1.6));
    // The lens darkens the corners.
    QRadialGradient vignette(QPointF(126, 42), 150);
    // Darkening starts 90 from the centre. A corner lies about 133 away, which gives an alpha of
    // about 78, not the full 110.
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 110));
    p.setBrush(vignette);
    p.drawRect(QRect(0, 0, 252, 84));
    p.end();
    Noise(image.size(), {4, 17}).addTo(image);
    return image;
}

// Drawn in a 64 x 64 design and scaled to the requested size, on a transparent ground that shows
// outside the tile's rounded corners.
QImage drawIcon(int size) {
    // A lifebuoy on a sea-blue tile: it reads down to 16 pixels.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0.0, QColor(0x2f, 0x6e, 0x9a));
    tile.setColorAt(1.0, QColor(0x1a, 0x33, 0x52));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    const QPointF c(32, 32);
    for (int i = 0; i < 8; ++i) {
        QPainterPath sector;
        sector.moveTo(c);
        // Eight sectors of 45 degrees, starting at 22.5, put the orange ones on the diagonals and
        // the pale ones at top, left, bottom and right.
        sector.arcTo(QRectF(8, 8, 48, 48), i * 45.0 + 22.5, 45.0);
        sector.closeSubpath();
        p.setBrush(i % 2 ? QColor(0xf4, 0xee, 0xe4) : kOrange);
        p.drawPath(sector);
    }
    // The sectors meet in the middle; this disc covers them up to 12.5 and leaves a ring out to
    // 24. It is a solid blue, not a hole down to the tile.
    p.setBrush(QColor(0x24, 0x4c, 0x72));
    p.drawEllipse(c, 12.5, 12.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 70), 1.2));
    p.drawEllipse(c, 24, 24);
    p.drawEllipse(c, 12.5, 12.5);
    p.end();
    return image;
}

}  // namespace art
