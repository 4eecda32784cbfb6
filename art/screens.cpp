// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "art/colour_pictures.h"
#include "art/item_rect.h"
#include "lcd/scale.h"
#include "lcd/tables.h"

namespace art {
namespace {

using lcd::Item;

// Printed colours: pale tints close to the LCD grey, so dark segments always
// read over them.
const QColor kSeaLine(0x6f, 0x84, 0x9a);
const QColor kSeaLight(0x93, 0x9c, 0xa6);
const QColor kSandLine(0x7a, 0x6c, 0x58);
const QColor kSand(0x9a, 0x91, 0x82);
const QColor kHull(0x93, 0x88, 0x88);
const QColor kHullLine(0x68, 0x60, 0x66);
const QColor kBootTop(0x9c, 0x70, 0x6a);
const QColor kDeckhouse(0x9c, 0x97, 0x94);
const QColor kWindow(0x74, 0x74, 0x80);
const QColor kGlow(0xc8, 0x86, 0x4c);
const QColor kFlame(0xcc, 0x6e, 0x3a);
const QColor kFlameCore(0xd8, 0xac, 0x5c);
const QColor kWood(0x80, 0x6c, 0x5a);
const QColor kGrass(0x7c, 0x84, 0x62);

QPen line(const QColor& c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The whole scene is laid out for the left screen; the right screen shows its
// mirror image about the hinge, which is where the catalogue puts its figures.
constexpr double kHinge = 383.0;

void drawSea(QPainter& p) {
    // Rows of broken wave strokes rather than a flat fill, so the sea reads as
    // water and the blank grey under the segments does not stand out.
    p.setBrush(Qt::NoBrush);
    int row = 0;
    for (double y = 206.5; y < 224.0; y += 3.5, ++row) {
        p.setPen(line(row % 2 ? kSeaLight : kSeaLine, 1.1));
        const double offset = (row % 3) * 5.0;
        for (double x = 126.0 + offset - (y - 206.0) * 0.4; x < kHinge; x += 15.0) {
            QPainterPath wave;
            wave.moveTo(x, y);
            wave.quadTo(x + 2.5, y - 1.6, x + 5.0, y);
            wave.quadTo(x + 7.5, y + 1.6, x + 10.0, y);
            p.drawPath(wave);
        }
    }
}

void drawShore(QPainter& p) {
    // A dune whose crest is the shore path, under the walkers' feet, falling
    // steeply to the beach where the landing stage reaches out to the boats.
    const QRectF s1 = rectOf(lcd::Safe(lcd::Side::L, 1));
    const QRectF s2 = rectOf(lcd::Safe(lcd::Side::L, 2));
    const QRectF s3 = rectOf(lcd::Safe(lcd::Side::L, 3));
    const double foot3 = s3.bottom() - 0.5, foot2 = s2.bottom() - 0.5;
    QPainterPath crest;
    crest.moveTo(60.0, foot3 - 1.0);
    crest.quadTo(s3.center().x(), foot3 - 1.0, s3.right(), foot3 + 0.5);
    crest.quadTo(s2.center().x(), foot2 - 0.5, s2.right() - 0.5, foot2 + 1.5);
    crest.cubicTo(s1.left() + 1.0, foot2 + 5.0, s1.left() - 1.0, 186.0, s1.left() + 5.0, 199.0);
    QPainterPath land = crest;
    land.quadTo(s1.left() + 1.0, 211.0, 126.0, 224.0);
    land.lineTo(60.0, 224.0);
    land.closeSubpath();
    QLinearGradient sand(0.0, foot3, 0.0, 224.0);
    sand.setColorAt(0.0, kSand.lighter(104));
    sand.setColorAt(1.0, kSand.darker(104));
    p.setPen(Qt::NoPen);
    p.setBrush(sand);
    p.drawPath(land);
    p.setPen(line(kSandLine, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(crest);
    // Ripples of wind in the sand, and tufts of marram grass along the crest.
    p.setPen(line(kSandLine.lighter(115), 0.8));
    for (int i = 0; i < 7; ++i) {
        const double y = foot3 + 8.0 + i * 6.0;
        const double x = 88.0 + (i % 3) * 9.0;
        QPainterPath ripple;
        ripple.moveTo(x, y);
        ripple.quadTo(x + 6.0, y - 1.5, x + 12.0, y);
        if (land.contains(QPointF(x + 12.0, y)) && land.contains(QPointF(x, y))) p.drawPath(ripple);
    }
    p.setPen(line(kGrass, 0.9));
    for (double x : {64.0, 69.0, 95.0, 116.0}) {
        const double y = crest.pointAtPercent(crest.percentAtLength(std::max(0.0, x - 60.0))).y();
        for (int blade = -1; blade <= 1; ++blade) p.drawLine(QPointF(x, y + 0.5), QPointF(x + blade * 1.8, y - 3.5 + std::abs(blade)));
    }
    // Rocks at the water's edge.
    p.setPen(Qt::NoPen);
    p.setBrush(kSandLine.lighter(120));
    p.drawEllipse(QPointF(s1.left() - 1.0, 214.0), 3.5, 2.0);
    p.drawEllipse(QPointF(s1.left() - 6.0, 219.0), 2.5, 1.5);
    // The gangplank the rescued step onto from the boat, under the first step's feet.
    p.setPen(Qt::NoPen);
    p.setBrush(kWood);
    p.drawRect(QRectF(s1.left() - 3.0, s1.bottom() - 0.2, s1.width() + 5.0, 1.8));
    p.drawRect(QRectF(s1.left() + 1.0, s1.bottom(), 1.4, 19.0));
    // The landing stage the puller works from.
    const QRectF pullerDown = rectOf(Item::Im_LPullerDown);
    const double deck = pullerDown.bottom() + 0.5;
    const double end = rectOf(lcd::Boat(1)).left() - 1.5;
    p.setBrush(kWood);
    p.drawRect(QRectF(84.0, deck, end - 84.0, 2.2));
    for (double x = 96.0; x < end; x += 12.0) p.drawRect(QRectF(x, deck + 2.0, 1.6, 7.0));
}

void drawFlames(QPainter& p, QPointF base) {
    for (int i = -1; i <= 1; ++i) {
        const double h = i == 0 ? 13.0 : 8.5;
        const QPointF b(base.x() + i * 6.5, base.y());
        QPainterPath flame;
        flame.moveTo(b.x() - 4.0, b.y());
        flame.cubicTo(b.x() - 4.5, b.y() - h * 0.5, b.x() + 1.0, b.y() - h * 0.6, b.x() - 1.0, b.y() - h);
        flame.cubicTo(b.x() + 4.0, b.y() - h * 0.6, b.x() + 5.0, b.y() - h * 0.3, b.x() + 4.0, b.y());
        flame.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(kFlame);
        p.drawPath(flame);
        p.setBrush(kFlameCore);
        p.drawEllipse(QPointF(b.x(), b.y() - h * 0.25), 2.0, h * 0.22);
    }
}

void drawShip(QPainter& p) {
    // The liner's bow half, deck houses stacked toward the hinge where people leap from the top.
    const double deck = 166.0, waterline = 199.0;
    QPainterPath hull;
    hull.moveTo(kHinge, deck);
    hull.lineTo(186.0, deck);
    hull.quadTo(180.0, deck - 1.0, 177.0, deck - 4.0);   // sheer rising to the stem
    hull.quadTo(186.0, 182.0, 196.0, waterline);
    hull.lineTo(kHinge, waterline);
    hull.closeSubpath();
    p.setPen(line(kHullLine, 1.2));
    p.setBrush(kHull);
    p.drawPath(hull);
    p.setPen(Qt::NoPen);
    p.setBrush(kBootTop);
    p.drawRect(QRectF(194.0, 193.0, kHinge - 194.0, 3.5));
    p.setBrush(kWindow);
    for (double x = 200.0; x < kHinge; x += 9.0) p.drawEllipse(QPointF(x, 174.5), 1.3, 1.3);

    struct Tier {
        double left, top, bottom;
    };
    const Tier tiers[] = {{234.0, 147.0, deck}, {250.0, 127.0, 147.0}, {266.0, 107.0, 127.0}};
    int window = 0;
    for (const Tier& t : tiers) {
        p.setPen(line(kHullLine, 1.0));
        p.setBrush(kDeckhouse);
        p.drawRect(QRectF(t.left, t.top, kHinge - t.left, t.bottom - t.top));
        p.setPen(Qt::NoPen);
        for (double x = t.left + 4.0; x + 4.0 < kHinge; x += 7.0, ++window) {
            // Some windows glow: the fire is inside.
            p.setBrush(window % 5 == 2 || window % 7 == 0 ? kGlow : kWindow);
            p.drawRect(QRectF(x, t.top + 5.0, 3.5, 5.0));
        }
    }
    // The top deck's rail, where the passengers leap from.
    p.setPen(line(kHullLine, 0.9));
    const double rail = tiers[2].top - 5.0;
    p.drawLine(QPointF(tiers[2].left + 4.0, rail), QPointF(kHinge, rail));
    for (double x = tiers[2].left + 4.0; x < kHinge; x += 5.0) p.drawLine(QPointF(x, rail), QPointF(x, tiers[2].top));
    // Fire on the foredeck, under the rising smoke.
    const QRectF smoke = rectOf(lcd::Smoke(lcd::Side::L, 1));
    drawFlames(p, QPointF(smoke.center().x(), deck));
}

void drawScene(QPainter& p) {
    drawSea(p);
    drawShip(p);
    drawShore(p);
}

void drawLabelFrame(QPainter& p, Item mark) {
    const QRectF r = rectOf(mark).adjusted(-2.5, -2.5, 2.5, 2.5);
    p.setPen(line(kSandLine, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 2.0, 2.0);
}

}  // namespace

QImage drawScreen(Item screen, double scale) {
    const bool right = screen == Item::Im_SchermoR;
    const lcd::Rect area = lcd::scaled(lcd::info(screen).rect, scale);
    QImage image(area.width, area.height, QImage::Format_RGB32);
    image.fill(kBlankLcd);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-area.left, -area.top);
        p.scale(scale, scale);
        p.save();
        if (right) {
            p.translate(2.0 * kHinge, 0.0);
            p.scale(-1.0, 1.0);
        }
        drawScene(p);
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(kBlankLcd));
        p.drawRect(rectOf(right ? Item::Im_GameB : Item::Im_GameA).adjusted(-2.0, -2.0, 2.0, 2.0));
        drawLabelFrame(p, right ? Item::Im_GameB : Item::Im_GameA);
    }
    // An opaque segment is a grey box: under it the screen must be the plain
    // LCD grey, over the very pixels the segment covers at this scale.
    for (int i = 0; i < static_cast<int>(lcd::kItemCount); ++i) {
        const lcd::ItemInfo& seg = lcd::info(static_cast<Item>(i));
        if (seg.art != lcd::Art::TwoColour || seg.transparent) continue;
        const lcd::Rect box = lcd::scaled(seg.rect, scale);
        for (int y = box.top; y < box.top + box.height; ++y) {
            for (int x = box.left; x < box.left + box.width; ++x) {
                if (area.contains(x, y)) image.setPixel(x - area.left, y - area.top, kBlankLcd);
            }
        }
    }
    return image;
}

}  // namespace art
