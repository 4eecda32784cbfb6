// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/figures.h"

#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "lcd/scale.h"

namespace art {
namespace {

// Maps a figure designed in a w0 x h0 box, facing left, into its rectangle.
class Fit {
public:
    Fit(const QRectF& r, double w0, double h0, Facing facing = Facing::Left)
        : r_(r), sx_(r.width() / w0), sy_(r.height() / h0), mirror_(facing == Facing::Right) {}
    QPointF operator()(double x, double y) const {
        const double fx = mirror_ ? r_.width() - x * sx_ : x * sx_;
        return {r_.left() + fx, r_.top() + y * sy_};
    }
    QPointF operator()(QPointF q) const { return (*this)(q.x(), q.y()); }

private:
    QRectF r_;
    double sx_, sy_;
    bool mirror_;
};

QPen inkPen(double width, const QColor& colour = Qt::black) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void stroke(QPainter& p, std::initializer_list<QPointF> points, double width, const QColor& colour = Qt::black) {
    p.save();
    p.setPen(inkPen(width, colour));
    p.setBrush(Qt::NoBrush);
    const std::vector<QPointF> v(points);
    p.drawPolyline(v.data(), static_cast<int>(v.size()));
    p.restore();
}

void disc(QPainter& p, QPointF c, double radius, const QColor& colour = Qt::black) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, radius, radius);
    p.restore();
}

// A body as the eye reads it at LCD size: a round head, a thick trunk, limbs.
struct Pose {
    QPointF head, neck, hip;
    QPointF elbowA, handA, elbowB, handB;
    QPointF kneeA, footA, kneeB, footB;
};

void body(QPainter& p, const Fit& f, const Pose& pose, double headRadius = 2.9) {
    stroke(p, {f(pose.neck), f(pose.elbowA), f(pose.handA)}, 1.9);
    stroke(p, {f(pose.neck), f(pose.elbowB), f(pose.handB)}, 1.9);
    stroke(p, {f(pose.hip), f(pose.kneeA), f(pose.footA)}, 2.3);
    stroke(p, {f(pose.hip), f(pose.kneeB), f(pose.footB)}, 2.3);
    stroke(p, {f(pose.neck), f(pose.hip)}, 3.6);
    disc(p, f(pose.head), headRadius);
}

struct RowDesign {
    double w0, h0;
    Pose pose;
};

// Designed in the rectangles of column 2, leaping left; the other columns are fitted from these.
const std::array<RowDesign, 4> kFalling{{
    // Row 1: the leap off the deck, head first, arms swept back, legs trailing.
    {27, 21, {{5, 7}, {8, 9}, {15, 12.5}, {11, 5.5}, {14.5, 2.5}, {12, 7}, {16.5, 5.5}, {19.5, 13}, {24.5, 11.5}, {18, 16.5}, {22.5, 19}}},
    // Row 2: tumbling head first, one arm flung back.
    {23, 24, {{5, 15.5}, {8, 13.5}, {14, 9.5}, {4, 10}, {2, 5.5}, {10, 18}, {7.5, 22}, {16, 4}, {20.5, 2}, {19.5, 10}, {21.5, 14.5}}},
    // Row 3: upright again, arms wide, legs pedalling.
    {20, 23, {{10, 4}, {10.5, 7.5}, {11, 14}, {6, 8.5}, {2, 6}, {15, 8}, {18.5, 4.5}, {7.5, 17}, {6, 21.5}, {14, 17.5}, {16.5, 21}}},
    // Row 4: feet first, arms up, ready to drop into the boat.
    {22, 24, {{11, 8.5}, {11, 12}, {11.5, 18}, {7, 8}, {5, 2.5}, {15.5, 8}, {17.5, 2.5}, {8.5, 20}, {8.5, 23.5}, {14, 20.5}, {15, 23.5}}},
}};

}  // namespace

void fallingPerson(QPainter& p, const QRectF& r, int row, Facing leap) {
    const RowDesign& d = kFalling.at(static_cast<std::size_t>(row - 1));
    // A pixel of air above and below, so the lit column is four people, not a chain.
    body(p, Fit(r.adjusted(0.0, 1.0, 0.0, -1.0), d.w0, d.h0, leap), d.pose, 2.7);
}

void seatedPassenger(QPainter& p, const QRectF& r, int seat) {
    // Centred on the rectangle, trunk down to the gunwale, so any seat width fits.
    const double cx = r.center().x();
    const double bottom = r.bottom();
    const QPointF head(cx, r.top() + 3.2);
    const QPointF neck(cx, r.top() + 7.0);
    const QPointF waist(cx, bottom + 0.5);
    stroke(p, {neck, waist}, 4.2);
    disc(p, head, 2.9);
    const double up = r.top() + 1.0;
    const double half = std::min(r.width() / 2.0 - 1.0, 6.0);
    switch (seat) {
        case 1:  // waving to the shore
            stroke(p, {neck, {cx - half + 1.5, r.top() + 6.0}, {cx - half + 0.5, up}}, 1.8);
            stroke(p, {neck, {cx + 3.5, r.top() + 11.0}, {cx + 2.0, bottom - 2.5}}, 1.8);
            break;
        case 2:  // elbows out, hands gripping the gunwale
            stroke(p, {neck, {cx - half + 0.8, r.top() + 10.0}, {cx - half + 1.8, bottom - 0.5}}, 1.7);
            stroke(p, {neck, {cx + half - 0.8, r.top() + 10.0}, {cx + half - 1.8, bottom - 0.5}}, 1.7);
            break;
        case 3:  // both arms up, cheering
            stroke(p, {neck, {cx - half + 1.5, r.top() + 6.5}, {cx - half + 0.5, up + 1.0}}, 1.8);
            stroke(p, {neck, {cx + half - 1.5, r.top() + 6.5}, {cx + half - 0.5, up + 1.0}}, 1.8);
            break;
        default:  // holding on with one hand, the other waving
            stroke(p, {neck, {cx - 3.5, r.top() + 11.0}, {cx - half + 0.5, bottom - 1.5}}, 1.8);
            stroke(p, {neck, {cx + half - 1.5, r.top() + 6.0}, {cx + half - 0.5, up}}, 1.8);
            break;
    }
}

void boatHull(QPainter& p, const QRectF& r) {
    QPainterPath hull;
    hull.moveTo(r.left(), r.top() - 0.5);
    hull.lineTo(r.right(), r.top() - 0.5);
    hull.quadTo(r.right() - 1.0, r.bottom() - 1.0, r.right() - 5.0, r.bottom());
    hull.lineTo(r.left() + 5.0, r.bottom());
    hull.quadTo(r.left() + 1.0, r.bottom() - 1.0, r.left(), r.top() - 0.5);
    p.drawPath(hull);
    // The rubbing strake: a clear line along the side.
    p.fillRect(QRectF(r.left() + 4.0, r.top() + 2.0, r.width() - 8.0, 1.0), Qt::white);
}

void wholeShark(QPainter& p, const QRectF& r) {
    const Fit f(r, 43, 11, Facing::Right);  // designed with the snout at the left, fitted snout right
    QPainterPath shark;
    shark.moveTo(f(1.5, 6.5));                                 // snout tip
    shark.cubicTo(f(5, 3.2), f(12, 3.0), f(18, 3.6));          // back, up to the fin
    shark.lineTo(f(21.5, 0.0));                                // dorsal fin leading edge
    shark.quadTo(f(22.5, 2.5), f(25.5, 4.3));                  // fin trailing edge
    shark.cubicTo(f(30, 4.8), f(34, 5.5), f(37, 6.3));         // tail stock
    shark.lineTo(f(42.5, 1.5));                                // upper tail lobe
    shark.lineTo(f(40.5, 7.2));
    shark.lineTo(f(42.5, 10.5));                               // lower tail lobe
    shark.lineTo(f(36.5, 8.0));
    shark.cubicTo(f(30, 9.8), f(16, 10.6), f(8, 9.2));         // belly
    shark.lineTo(f(1.5, 6.5));
    p.drawPath(shark);
    // Open jaws with teeth, and the eye, cut out of the ink.
    QPainterPath jaw;
    jaw.moveTo(f(1.0, 6.8));
    jaw.lineTo(f(8.5, 7.2));
    jaw.lineTo(f(3.0, 8.6));
    jaw.closeSubpath();
    p.fillPath(jaw, Qt::white);
    disc(p, f(6.0, 5.0), 0.75, Qt::white);
    stroke(p, {f(13, 5.0), f(13.5, 8.0)}, 0.8, Qt::white);  // gill slit
}

void sharkFin(QPainter& p, const QRectF& r) {
    const Fit f(r, 11, 9, Facing::Right);  // leading edge toward the open sea
    QPainterPath fin;
    fin.moveTo(f(1.0, 7.0));
    fin.cubicTo(f(2.0, 3.5), f(4.0, 1.0), f(7.5, 0.0));   // curved leading edge
    fin.quadTo(f(6.8, 3.5), f(9.5, 7.0));                 // hooked trailing edge
    fin.closeSubpath();
    p.drawPath(fin);
    // The wake it cuts through the water.
    p.fillRect(QRectF(r.left(), r.bottom() - 1.0, r.width(), 1.0), Qt::black);
}

void personInWater(QPainter& p, const QRectF& r) {
    const double cx = r.center().x();
    const double waterline = r.bottom() - 2.5;
    const double s = std::min(1.0, r.height() / 10.0);
    const QPointF head(cx, waterline - 2.6 * s - 0.6);
    disc(p, head, 2.7);
    // Arms thrown up, calling for help.
    stroke(p, {{cx - 2.0, waterline}, {cx - 5.0, waterline - 3.5}, {cx - 6.5, r.top() + 0.8}}, 1.7);
    stroke(p, {{cx + 2.0, waterline}, {cx + 5.0, waterline - 3.5}, {cx + 6.5, r.top() + 0.8}}, 1.7);
    // Waves on both sides, rolling toward the swimmer.
    for (int side : {-1, 1}) {
        QPainterPath wave;
        const double start = cx + side * 9.0;
        const double end = side < 0 ? r.left() + 0.5 : r.right() - 0.5;
        wave.moveTo(start, waterline + 1.0);
        const int humps = std::max(1, static_cast<int>(std::abs(end - start) / 6.0));
        const double step = (end - start) / humps;
        for (int i = 0; i < humps; ++i) {
            const double x0 = start + i * step;
            wave.quadTo(x0 + step * 0.5, waterline - 1.2, x0 + step, waterline + 1.0);
        }
        p.save();
        p.setPen(inkPen(1.3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
        p.restore();
    }
    // Splashes beside the head.
    disc(p, {cx - 8.0, waterline - 3.0}, 0.8);
    disc(p, {cx + 8.0, waterline - 3.0}, 0.8);
}

void smokePuff(QPainter& p, const std::array<QRectF, 5>& column, int i, Facing drift) {
    // The column's height is shared out among the five puffs, growing as they
    // rise, with a clear gap between neighbours: lit together they stack up
    // as separate billows, and each still reads alone.
    constexpr double kGap = 2.0, kGrowth = 0.15;
    const double top = column[4].top(), bottom = column[0].bottom();
    double weights = 0.0;
    for (int k = 0; k < 5; ++k) weights += 1.0 + kGrowth * k;
    const double unit = (bottom - top - 4 * kGap) / weights;
    double bandBottom = bottom;
    for (int k = 1; k < i; ++k) bandBottom -= unit * (1.0 + kGrowth * (k - 1)) + kGap;
    const QRectF& r = column.at(static_cast<std::size_t>(i - 1));
    const double bandTop = std::max(r.top(), bandBottom - unit * (1.0 + kGrowth * (i - 1)));
    bandBottom = std::min(bandBottom, r.bottom());

    struct Billow {
        double x, y, radius;  // in units of the puff's scale, from its centre
    };
    static const std::array<std::vector<Billow>, 5> kPuffs{{
        {{-0.45, 0.10, 0.32}, {0.0, -0.12, 0.42}, {0.45, 0.08, 0.32}},
        {{-0.55, 0.10, 0.34}, {-0.12, -0.14, 0.44}, {0.32, -0.05, 0.40}, {0.62, 0.14, 0.28}},
        {{-0.60, 0.12, 0.33}, {-0.20, -0.15, 0.45}, {0.25, -0.10, 0.42}, {0.62, 0.12, 0.30}},
        {{-0.66, 0.12, 0.33}, {-0.28, -0.16, 0.44}, {0.16, -0.18, 0.46}, {0.56, 0.0, 0.40}, {0.0, 0.22, 0.30}},
        {{-0.70, 0.14, 0.32}, {-0.35, -0.14, 0.42}, {0.08, -0.22, 0.46}, {0.50, -0.06, 0.42}, {0.12, 0.22, 0.32}},
    }};
    const auto& billows = kPuffs.at(static_cast<std::size_t>(i - 1));
    double above = 0.0, below = 0.0, across = 0.0;
    for (const Billow& b : billows) {
        above = std::max(above, b.radius * 0.9 - b.y);
        below = std::max(below, b.radius * 0.9 + b.y);
        across = std::max(across, std::abs(b.x) + b.radius * 1.12);
    }
    const double h = std::min((bandBottom - bandTop - 0.6) / (above + below), (r.width() / 2.0 - 0.8) / across);
    const double sway = (i % 2 ? 0.6 : -0.6) * (drift == Facing::Left ? -1.0 : 1.0);
    const QPointF centre(r.center().x() + sway * std::max(0.0, r.width() / 2.0 - across * h - 0.8),
                         (bandTop + bandBottom) / 2.0 + (above - below) * h / 2.0);
    const double side = drift == Facing::Left ? 1.0 : -1.0;
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    for (const Billow& b : billows) {
        const QPointF c(centre.x() + side * b.x * h, centre.y() + b.y * h);
        cloud.addEllipse(c, b.radius * h * 1.12, b.radius * h * 0.9);
    }
    p.drawPath(cloud.simplified());
}

void shoreWalker(QPainter& p, const QRectF& r, int step, Facing away) {
    // Designed walking left in 24 x 28; the steps swing legs and arms in turn.
    static const std::array<Pose, 3> kSteps{{
        {{11, 4}, {11.5, 8}, {12.5, 17}, {9, 12}, {7, 15.5}, {15, 12}, {17, 15}, {9, 21.5}, {5.5, 27}, {15, 22}, {17.5, 27}},
        {{11, 4}, {11.5, 8}, {12.5, 17}, {15.5, 9.5}, {18.5, 4.5}, {9.5, 12.5}, {8.5, 16}, {11, 22}, {9.5, 27}, {14.5, 21.5}, {13.5, 26.5}},
        {{11, 4}, {11.5, 8}, {12.5, 17}, {14.5, 12}, {16.5, 15.5}, {9, 12}, {6.5, 14.5}, {10, 22}, {6.5, 26.5}, {14.5, 22}, {18, 26}},
    }};
    body(p, Fit(r, 24, 28, away), kSteps.at(static_cast<std::size_t>(step - 1)), 3.0);
}

void puller(QPainter& p, const QRectF& r, bool up, Facing sea) {
    // Designed with the sea to the right; the rope runs out to the boat.
    const Facing facing = sea == Facing::Right ? Facing::Left : Facing::Right;
    if (up) {
        const Fit f(r, 32, 21, facing);
        // Standing tall at the back of the stage, both hands high on the rope.
        body(p, f, {{7, 4.5}, {7.5, 8}, {8, 14}, {11, 6}, {14, 3}, {11.5, 7.5}, {14.5, 4.5}, {6, 17.5}, {4.5, 20.5}, {10, 17.5}, {11.5, 20.5}});
        stroke(p, {f(14.5, 3.5), f(22, 8.5), f(31.5, 16)}, 1.2);
    } else {
        const Fit f(r, 28, 22, facing);
        // Crouched at the edge of the stage, leaning back and hauling.
        body(p, f, {{12, 5}, {13.5, 8.5}, {15, 14.5}, {17, 11}, {21, 11.5}, {17.5, 12.5}, {21, 12.5}, {18.5, 17.5}, {21.5, 21.5}, {13.5, 18}, {12, 21.5}});
        stroke(p, {f(21, 12), f(27.5, 15)}, 1.2);
    }
}

void missIcon(QPainter& p, const QRectF& r) {
    const double cx = r.center().x();
    disc(p, {cx, r.top() + 3.0}, 2.8);
    QPainterPath torso;
    torso.moveTo(cx - 4.5, r.top() + 13.5);
    torso.quadTo(cx - 5.0, r.top() + 6.5, cx, r.top() + 6.5);
    torso.quadTo(cx + 5.0, r.top() + 6.5, cx + 4.5, r.top() + 13.5);
    torso.lineTo(cx + 2.0, r.top() + 13.5);
    torso.lineTo(cx + 2.0, r.bottom());
    torso.lineTo(cx - 2.0, r.bottom());
    torso.lineTo(cx - 2.0, r.top() + 13.5);
    torso.closeSubpath();
    p.drawPath(torso);
}

void bell(QPainter& p, const QRectF& r) {
    const Fit f(r, 15, 27);
    p.save();
    p.setPen(inkPen(1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(f(7.5, 2.2), 1.7, 1.7);  // the ring it hangs from
    p.restore();
    QPainterPath shell;
    shell.moveTo(f(6.0, 4.0));
    shell.lineTo(f(9.0, 4.0));
    shell.cubicTo(f(12.5, 5.0), f(12.0, 12.0), f(12.5, 16.0));
    shell.quadTo(f(13.0, 18.5), f(15.0, 20.0));
    shell.lineTo(f(15.0, 21.5));
    shell.lineTo(f(0.0, 21.5));
    shell.lineTo(f(0.0, 20.0));
    shell.quadTo(f(2.0, 18.5), f(2.5, 16.0));
    shell.cubicTo(f(3.0, 12.0), f(2.5, 5.0), f(6.0, 4.0));
    p.drawPath(shell);
    stroke(p, {f(4.5, 9.0), f(4.2, 15.5)}, 1.0, Qt::white);  // highlight
    disc(p, f(7.5, 24.2), 2.3);                                  // clapper
}

void ringing(QPainter& p, const QRectF& r, const QRectF& bellArea) {
    const QPointF c(bellArea.center().x(), bellArea.top() + bellArea.height() * 0.45);
    p.save();
    p.setPen(inkPen(1.5));
    p.setBrush(Qt::NoBrush);
    p.setClipRect(r);
    for (double radius : {12.0, 16.5, 21.0}) {
        const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
        p.drawArc(box, 150 * 16, 60 * 16);   // left strokes
        p.drawArc(box, -30 * 16, 60 * 16);   // right strokes
    }
    p.restore();
}

namespace {

// A bar with its ends bevelled to a point, as LCD segments are. The point
// stands out a fifth of the thickness past the rectangle: at 1x every bevel
// covers less than half a pixel, so the bar is its plain rectangle; larger,
// the slant shows.
void segmentBar(QPainter& p, const QRectF& bar) {
    const bool across = bar.width() >= bar.height();
    const double thickness = across ? bar.height() : bar.width();
    const double tip = 0.2 * thickness, shoulder = thickness / 2.0 - tip;
    QPolygonF outline;
    if (across) {
        const double y = bar.center().y();
        outline << QPointF(bar.left() - tip, y) << QPointF(bar.left() + shoulder, bar.top())
                << QPointF(bar.right() - shoulder, bar.top()) << QPointF(bar.right() + tip, y)
                << QPointF(bar.right() - shoulder, bar.bottom()) << QPointF(bar.left() + shoulder, bar.bottom());
    } else {
        const double x = bar.center().x();
        outline << QPointF(x, bar.top() - tip) << QPointF(bar.right(), bar.top() + shoulder)
                << QPointF(bar.right(), bar.bottom() - shoulder) << QPointF(x, bar.bottom() + tip)
                << QPointF(bar.left(), bar.bottom() - shoulder) << QPointF(bar.left(), bar.top() + shoulder);
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(outline);
    p.restore();
}

// A digit's bars in device pixels from its rectangle's corner. The bars are
// laid out span by span rather than edge by edge: every bar is the same whole
// number of device pixels thick, and bars of one length are equally long,
// wherever the rounding of the scale falls. At whole scales this is the 1x
// layout multiplied.
struct DigitLayout {
    int thick, across, down, slant, left, top;
};

DigitLayout digitLayout(const PixelGrid& grid) {
    // The 1x digit: bars 2 thick, 4 across, 5 down, the upper half 1 to the
    // right, in a 10 x 18 box with a pixel of margin at the left and top.
    const double scale = grid.scale();
    const auto atLeastOne = [](double pixels) { return std::max(1, static_cast<int>(std::floor(pixels + 1e-9))); };
    DigitLayout d{grid.span(2), grid.span(4), grid.span(5), grid.span(1), 0, 0};
    // The smallest box a digit gets at this scale, wherever its rectangle lies.
    const int width = atLeastOne(10 * scale), height = atLeastOne(18 * scale);
    // The AM and PM marks are drawn over the first column of the first slot,
    // so the left margin is as wide as a model pixel can come out.
    const int margin = static_cast<int>(std::ceil(scale - 1e-9));
    // The upper right bar keeps to the box's right edge as at 1x. Where the
    // rounding leaves the bars too wide for the box, the slant gives way
    // first, then the thickness, then the bars' length.
    const auto excess = [&] { return margin + 2 * d.thick + d.across + d.slant - width; };
    if (excess() > 0) d.slant = atLeastOne(scale);
    if (excess() > 0) d.thick = atLeastOne(2 * scale);
    if (excess() > 0) d.across = std::max(1, d.across - excess());
    d.left = width - (2 * d.thick + d.across + d.slant);
    while (d.down > 1 && 3 * d.thick + 2 * d.down > height) --d.down;
    d.top = std::clamp(height - (3 * d.thick + 2 * d.down), 0, grid.span(1));
    return d;
}

}  // namespace

void digitGlyph(QPainter& p, const PixelGrid& grid, const lcd::Rect& r, int digit) {
    // Segments a..g (bit 0 is a, the top, then clockwise, g in the middle): a
    // gap at each joint, and the upper half to the right for the LCD's slight
    // italic.
    static constexpr std::array<unsigned, 10> kSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const DigitLayout d = digitLayout(grid);
    // Bar edges counted in bars' thicknesses and lengths from the corner.
    const int x0 = d.left, x1 = x0 + d.thick, x2 = x1 + d.across;
    const int y0 = d.top, y1 = y0 + d.thick, y2 = y1 + d.down, y3 = y2 + d.thick, y4 = y3 + d.down;
    const std::array<lcd::Rect, 7> bars{{
        {x1 + d.slant, y0, d.across, d.thick},  // a
        {x2 + d.slant, y1, d.thick, d.down},    // b
        {x2, y3, d.thick, d.down},              // c
        {x1, y4, d.across, d.thick},            // d
        {x0, y3, d.thick, d.down},              // e
        {x0 + d.slant, y1, d.thick, d.down},    // f
        {x1, y2, d.across, d.thick},            // g
    }};
    const int left = grid.edge(r.left), top = grid.edge(r.top);
    const unsigned on = kSegments.at(static_cast<std::size_t>(digit));
    for (std::size_t k = 0; k < bars.size(); ++k) {
        if (!(on & (1u << k))) continue;
        const lcd::Rect& b = bars[k];
        segmentBar(p, grid.toModel(lcd::Rect{left + b.left, top + b.top, b.width, b.height}));
    }
}

void clockColon(QPainter& p, const PixelGrid& grid, const lcd::Rect& r) {
    const lcd::Rect area = lcd::scaled(r, grid.scale());
    const int width = std::min(grid.span(3), area.width), height = digitLayout(grid).thick;
    for (int row : {1, 6}) {
        const int top = std::min(grid.span(row), area.height - height);
        p.fillRect(grid.toModel(lcd::Rect{area.left, area.top + top, width, height}), Qt::black);
    }
}

}  // namespace art
