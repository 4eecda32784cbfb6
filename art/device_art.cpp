// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFont>
#include <QFuture>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

#include "art/colour_pictures.h"
#include "art/item_rect.h"
#include "art/photo_effects.h"
#include "art/printing.h"
#include "lcd/scale.h"

namespace art {
namespace {

using lcd::Item;

// Paints the device, opened with its keys up or down, or closed, at a requested scale. Coordinates
// are model units: startPainting scales the painter, so the drawing helpers need not know the
// picture's real size. The opened picture grows in layers: openDeviceBody paints what does not
// depend on the keys, drawKeys adds the keys with their labels and holes, and the noise goes over
// the finished pixels last. For the opened device that noise is computed on another thread while
// the painting runs.
const QRectF kLeftHalf(10, 14, 369, 388);
const QRectF kRightHalf(387, 14, 369, 388);
constexpr double kCorner = 24.0;
const QColor kShell(0x3c, 0x34, 0x3a);
const QColor kMetalTop(0xdd, 0xd5, 0xc6);
const QColor kMetalBottom(0xa9, 0x9f, 0x90);

QPainterPath rounded(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// One half of the case: the moulded shell and its brushed faceplate, lit from the top left.
void drawHalf(QPainter& p, const QRectF& half, unsigned seed) {
    const QPainterPath shell = rounded(half, kCorner);
    // The shadow goes down first, so that the shell covers the part of it lying underneath.
    softShadow(p, shell, QPointF(3, 6), 10, 150);
    QLinearGradient shellShade(half.topLeft(), half.bottomRight());
    shellShade.setColorAt(0.0, kShell.lighter(150));
    shellShade.setColorAt(0.5, kShell);
    shellShade.setColorAt(1.0, kShell.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(shellShade);
    p.drawPath(shell);

    // The shell's rounded top edge catches the light.
    QLinearGradient rim(half.topLeft(), half.topLeft() + QPointF(0, 8));
    rim.setColorAt(0.0, QColor(255, 255, 255, 70));
    rim.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(rim);
    p.drawPath(shell);
    const QRectF plate = half.adjusted(7, 7, -7, -7);
    // The plate lies 7 inside the shell, so its corner radius drops from 24 to 18 and the two
    // curves stay nearly parallel.
    const QPainterPath face = rounded(plate, kCorner - 6);
    QLinearGradient metal(plate.topLeft(), plate.bottomLeft());
    metal.setColorAt(0.0, kMetalTop);
    metal.setColorAt(0.55, kMetalTop.darker(110));
    metal.setColorAt(1.0, kMetalBottom);
    p.setBrush(metal);
    p.drawPath(face);
    brushedGrain(p, face, seed, 16);
    // A sheen across the plate, as from a window light.
    QLinearGradient sheen(plate.topLeft(), plate.bottomRight());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.30, QColor(255, 255, 255, 55));
    // Beyond the last stop the gradient repeats that stop's colour, here fully transparent, so the
    // rest of the plate keeps its metal shade.
    sheen.setColorAt(0.42, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawPath(face);
    // Bevel: light top edge, dark bottom edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
    // Inset by half the pen's 1.2, the light line lies just inside the plate's edge. The dark line
    // below is set out by half its own width and lies just outside, so the two sit side by side.
    p.drawPath(rounded(plate.adjusted(0.6, 0.6, -0.6, -0.6), kCorner - 6));
    p.setPen(QPen(QColor(0, 0, 0, 70), 1.0));
    p.drawPath(rounded(plate.adjusted(-0.5, -0.5, 0.5, 0.5), kCorner - 5.5));
}

// The notch where a thumb opens the lid, in the shell's outer edge.
void drawFingerNotch(QPainter& p, const QRectF& half) {
    // The notch begins 1 outside the shell and reaches 4 into it: for the left half it spans x 9
    // to 14 and y 186 to 230. Draw it after drawHalf, or the shell would cover it.
    const QRectF notch(half.left() - 1, half.center().y() - 22, 5, 44);
    QLinearGradient shade(notch.topLeft(), notch.topRight());
    shade.setColorAt(0.0, QColor(0x14, 0x10, 0x14));
    shade.setColorAt(1.0, QColor(0x50, 0x48, 0x4e));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRoundedRect(notch, 2.5, 2.5);
}

// The printed frame and the recess in which a screen window lies.
void drawScreenWell(QPainter& p, Item screen) {
    const QRectF glass = rectOf(screen);
    // The well is painted from the outside in, each layer covering the middle of the one before:
    // the navy band reaches 15 beyond the glass, the orange line runs 11.5 beyond it, the recess
    // 6.
    const QRectF band = glass.adjusted(-15, -15, 15, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawPath(rounded(band, 10));
    p.setPen(QPen(kOrange, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded(band.adjusted(3.5, 3.5, -3.5, -3.5), 7));
    const QRectF recess = glass.adjusted(-6, -6, 6, 6);
    QLinearGradient lip(recess.topLeft(), recess.bottomLeft());
    lip.setColorAt(0.0, QColor(0x12, 0x10, 0x14));
    lip.setColorAt(1.0, QColor(0x3a, 0x38, 0x40));
    p.setPen(Qt::NoPen);
    p.setBrush(lip);
    p.drawPath(rounded(recess, 4));
    p.setBrush(QColor(kBlankLcd));
    // Square corners, unlike the rims around it: the grey fills the whole catalogue rectangle of
    // the screen.
    p.drawRect(glass);
}

// A vertical barrel 10 wide, centred on x. Draw it before the halves, which then overlap its
// sides: at x 383 it spans 378 to 388, and the plates' shells, ending at 379 and starting at 387,
// leave 8 of it showing.
void drawHinge(QPainter& p, double x, double top, double bottom) {
    QLinearGradient barrel(x - 5, 0, x + 5, 0);
    barrel.setColorAt(0.0, QColor(0x55, 0x4c, 0x52));
    barrel.setColorAt(0.45, QColor(0xb8, 0xb0, 0xb4));
    barrel.setColorAt(1.0, QColor(0x3a, 0x32, 0x38));
    p.setPen(Qt::NoPen);
    p.setBrush(barrel);
    p.drawRoundedRect(QRectF(x - 5, top, 10, bottom - top), 3, 3);
}

// A large round key in a dark well: raised when released, pushed in when pressed.
void drawRoundKey(QPainter& p, Item button, bool pressed) {
    const QRectF r = rectOf(button);
    const QPointF c = r.center();
    // The shorter side decides, so the key stays round in an oblong rectangle. For a side of 40
    // the radius is 18 and the well's is 22, which reaches 2 beyond the rectangle; that well is
    // the same in both states.
    const double radius = std::min(r.width(), r.height()) / 2.0 - 2.0;
    QRadialGradient well(c, radius + 4);
    well.setColorAt(0.7, QColor(0x1c, 0x18, 0x1c));
    well.setColorAt(1.0, QColor(0x4a, 0x44, 0x48));
    p.setPen(Qt::NoPen);
    p.setBrush(well);
    p.drawEllipse(c, radius + 4, radius + 4);
    // The cap shifts up and left when raised, down and right when pushed in, in keeping with light
    // from the top left.
    const QPointF cap = pressed ? c + QPointF(0.4, 0.8) : c + QPointF(-0.3, -0.6);
    const double capRadius = pressed ? radius - 0.8 : radius;
    if (!pressed) {
        p.setBrush(QColor(0, 0, 0, 110));
        // The shadow is off by at most 1.4 along either axis, less than the 2 kept free around the
        // radius, so it stays inside the button's rectangle.
        p.drawEllipse(c + QPointF(0.8, 1.4), radius, radius);
    }
    QRadialGradient face(cap - QPointF(capRadius * 0.35, capRadius * 0.45), capRadius * 1.5);
    const QColor base = pressed ? kOrange.darker(145) : kOrange;
    face.setColorAt(0.0, base.lighter(pressed ? 120 : 150));
    face.setColorAt(0.55, base);
    face.setColorAt(1.0, base.darker(170));
    p.setBrush(face);
    p.drawEllipse(cap, capRadius, capRadius);
    if (pressed) {
        // Pushed in: the rim of the well shades the top of the cap.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 120), 2.0));
        // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: this arc
        // runs from 20 to 160 degrees, across the top.
        p.drawArc(QRectF(cap.x() - capRadius + 1, cap.y() - capRadius + 1, 2 * capRadius - 2, 2 * capRadius - 2), 20 * 16, 140 * 16);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, pressed ? 40 : 110), 1.0));
    // From 60 to 150 degrees, the upper left, where the light falls; fainter on a pressed key.
    p.drawArc(QRectF(cap.x() - capRadius + 2, cap.y() - capRadius + 2, 2 * capRadius - 4, 2 * capRadius - 4), 60 * 16, 90 * 16);
}

// The small game and time keys: rubber pills in a slot.
void drawPillKey(QPainter& p, Item button, bool pressed) {
    const QRectF r = rectOf(button);
    const QRectF slot = r.adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1e, 0x1a, 0x1e));
    p.drawRoundedRect(slot, 6, 6);
    QRectF cap = slot.adjusted(1.5, 1.5, -1.5, -1.5);
    // The top sinks by 1.2 but the bottom by 0.4, so the pressed cap is 0.8 shorter and still
    // within the slot's margin of 1.5.
    if (pressed) cap = cap.adjusted(0.6, 1.2, -0.6, 0.4);
    else {
        p.setBrush(QColor(0, 0, 0, 120));
        // The shadow is taken from the cap's resting place, before the cap is lifted by 0.6;
        // swapping the two steps would lift the shadow as well.
        p.drawRoundedRect(cap.translated(0.6, 1.2), 5, 5);
        cap.translate(0, -0.6);
    }
    QLinearGradient face(cap.topLeft(), cap.bottomRight());
    const QColor base = pressed ? QColor(0x24, 0x32, 0x42) : QColor(0x3b, 0x52, 0x6c);
    face.setColorAt(0.0, base.lighter(pressed ? 115 : 160));
    face.setColorAt(0.5, base);
    face.setColorAt(1.0, base.darker(160));
    p.setBrush(face);
    p.drawRoundedRect(cap, 5, 5);
    p.setBrush(Qt::NoBrush);
    if (pressed) {
        p.setPen(QPen(QColor(0, 0, 0, 130), 1.6));
        p.drawLine(QPointF(cap.left() + 2.5, cap.top() + 1.2), QPointF(cap.right() - 2.5, cap.top() + 1.2));
    }
    p.setPen(QPen(QColor(255, 255, 255, pressed ? 30 : 90), 0.8));
    p.drawLine(QPointF(cap.left() + 2.5, cap.top() + 4), QPointF(cap.left() + 2.5, cap.bottom() - 4));
}

void drawHole(QPainter& p, Item shape) {
    const QRectF r = rectOf(shape);
    const QPointF c = r.center();
    p.setPen(Qt::NoPen);
    // A pale ellipse slightly larger and lower than the hole; the dark one drawn over it leaves a
    // lit rim, widest at the bottom.
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawEllipse(c + QPointF(0.3, 0.6), r.width() / 2 + 0.6, r.height() / 2 + 0.6);
    QRadialGradient hole(c - QPointF(0, 1), r.width() / 2);
    hole.setColorAt(0.0, QColor(0x05, 0x04, 0x06));
    hole.setColorAt(0.8, QColor(0x14, 0x12, 0x16));
    hole.setColorAt(1.0, QColor(0x50, 0x48, 0x4c));
    p.setBrush(hole);
    p.drawEllipse(c, r.width() / 2 - 0.5, r.height() / 2 - 0.5);
}

// The buzzer's grille: rows of small punched holes.
void drawSpeaker(QPainter& p, QPointF centre) {
    for (int row = -2; row <= 2; ++row) {
        // The rows hold 5, 6, 7, 6 and 5 holes.
        const int count = 7 - std::abs(row);
        for (int i = 0; i < count; ++i) {
            // Centres the row on the grille. Dividing by 2.0 keeps the half: 7 holes run from -21
            // to 21 and 6 from -17.5 to 17.5, so neighbouring rows are staggered by half a step.
            const QPointF c = centre + QPointF((i - (count - 1) / 2.0) * 7.0, row * 6.0);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 80));
            p.drawEllipse(c + QPointF(0.3, 0.7), 1.9, 1.9);
            p.setBrush(QColor(0x1a, 0x16, 0x1a));
            p.drawEllipse(c, 1.7, 1.7);
        }
    }
}

// The sign d mirrors the triangle about c: the tip lies 5 towards the side it points to, the base
// 3 behind.
void drawArrow(QPainter& p, QPointF c, bool left) {
    const double d = left ? -1 : 1;
    QPolygonF tri{c + QPointF(5 * d, 0), c + QPointF(-3 * d, -4.5), c + QPointF(-3 * d, 4.5)};
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(tri);
}

// A painter on a picture drawn at `scale`, working in model units.
void startPainting(QPainter& p, double scale) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // This multiplies the painter's current transform, so call it once for a new painter; a second
    // call would scale twice.
    p.scale(scale, scale);
}

// The opened device as far as it is the same whichever way its keys are.
QImage openDeviceBody(double scale) {
    QImage image(lcd::scaled(lcd::kOpenedWidth, scale), lcd::scaled(lcd::kHeight, scale), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the drawing does not cover its margins, so the fill
    // must come first.
    image.fill(kWindowBackground);
    QPainter p(&image);
    startPainting(p, scale);
    drawHinge(p, 383, 30, 92);
    drawHinge(p, 383, 322, 386);
    drawHalf(p, kLeftHalf, 11);
    drawHalf(p, kRightHalf, 23);
    drawFingerNotch(p, kLeftHalf);
    drawScreenWell(p, Item::Im_SchermoL);
    drawScreenWell(p, Item::Im_SchermoR);

    // Names and marks printed on the plates.
    printed(p, QRectF(60, 30, 270, 20), "VORLANTH", labelFont(15), kNavy);
    printed(p, QRectF(60, 47, 270, 12), "TWIN  SCREEN", labelFont(8.5), kOrange);
    printed(p, QRectF(440, 26, 260, 30), "KESTRUNE", labelFont(24), kOrange);
    printed(p, QRectF(440, 51, 260, 12), "RESCUE  AT  SEA", labelFont(8.5), kNavy);
    return image;
}

// The keys, and what is printed and punched after them.
void drawKeys(QImage& image, bool buttonsPressed, double scale) {
    QPainter p(&image);
    startPainting(p, scale);
    drawRoundKey(p, Item::Puls_Left, buttonsPressed);
    drawRoundKey(p, Item::Puls_Right, buttonsPressed);
    // The arrows sit 29 below the centre of their key, outside the round well.
    drawArrow(p, rectOf(Item::Puls_Left).center() + QPointF(0, 29), true);
    drawArrow(p, rectOf(Item::Puls_Right).center() + QPointF(0, 29), false);
    for (Item key : {Item::Puls_GameA, Item::Puls_GameB, Item::Puls_Time}) {
        drawPillKey(p, key, buttonsPressed);
    }
    // A and B under their keys, one GAME above the pair.
    const QFont small = labelFont(8);
    const QRectF a = rectOf(Item::Puls_GameA), b = rectOf(Item::Puls_GameB);
    // Equal second and fourth numbers move the box down by 30 without changing its height; the 14
    // on either side gives the text room while keeping it centred on the key.
    printed(p, a.adjusted(-14, 30, 14, 30), "A", small, kInk);
    printed(p, b.adjusted(-14, 30, 14, 30), "B", small, kInk);
    printed(p, rectOf(Item::Puls_Time).adjusted(-14, 30, 14, 30), "TIME", small, kInk);
    // The box runs from 10 left of key A to 10 right of key B, which centres the word over the
    // pair.
    printed(p, QRectF(a.left() - 10, a.top() - 14, b.right() - a.left() + 20, 10), "GAME", small, kInk);
    drawSpeaker(p, QPointF(160, 330));
    printed(p, QRectF(kRightHalf.right() - 120, kRightHalf.bottom() - 28, 100, 10), "MODEL KS-01", labelFont(7, false),
            kInk.lighter(160), Qt::AlignRight | Qt::AlignVCenter);
    drawHole(p, Item::Sh_ACL);
    drawHole(p, Item::Sh_Alarm);
    printed(p, rectOf(Item::Sh_ACL).adjusted(-12, 12, 12, 12), "ACL", small, kInk);
    printed(p, rectOf(Item::Sh_Alarm).adjusted(-14, 12, 14, 12), "ALARM", small, kInk);
    // Orange and navy pinstripes tie the two plates together.
    for (const QRectF& half : {kLeftHalf, kRightHalf}) {
        p.setPen(QPen(kOrange, 2.0));
        p.drawLine(QPointF(half.left() + 30, 258), QPointF(half.right() - 30, 258));
        p.setPen(QPen(kNavy, 1.2));
        p.drawLine(QPointF(half.left() + 30, 263), QPointF(half.right() - 30, 263));
    }
}

// The noise does not depend on what it is added to: another core draws it
// while the device is painted.
QFuture<Noise> deviceNoise(double scale) {
    // The same rounding as for the picture in openDeviceBody, so that noise and picture agree in
    // size to the pixel.
    const QSize size(lcd::scaled(lcd::kOpenedWidth, scale), lcd::scaled(lcd::kHeight, scale));
    // size is captured by value because the task may still run after this function has returned.
    return QtConcurrent::run([size] { return Noise(size, {3, 5}); });
}

}  // namespace

// Starts the noise first, paints body and keys meanwhile, and joins the two at the end.
QImage drawOpenDevice(bool buttonsPressed, double scale) {
    QFuture<Noise> noise = deviceNoise(scale);
    QImage image = openDeviceBody(scale);
    drawKeys(image, buttonsPressed, scale);
    // takeResult waits for the other thread if it is not done yet. The noise comes after the keys
    // so that they get it too.
    noise.takeResult().addTo(image);
    return image;
}

// Gives the same two pictures as two calls of drawOpenDevice, but paints the body and computes the
// noise once.
OpenDevice drawOpenDeviceBothWays(double scale) {
    QFuture<Noise> noise = deviceNoise(scale);
    OpenDevice device{openDeviceBody(scale), QImage()};
    // Copied before a key is drawn, so both pictures start from the same bare body.
    device.released = device.pressed.copy();
    drawKeys(device.pressed, true, scale);
    drawKeys(device.released, false, scale);
    // Kept in a variable because a future gives up its result once, while two pictures need it.
    // With the same grain on both, they differ just where the keys do.
    const Noise grain = noise.takeResult();
    grain.addTo(device.pressed);
    grain.addTo(device.released);
    return device;
}

// The closed case is the left half alone, with a navy panel holding the painted scene where the
// opened device has its screen. The panel measures 301 x 248 model units.
QImage drawClosedCase(double scale) {
    QImage image(lcd::scaled(lcd::kClosedWidth, scale), lcd::scaled(lcd::kHeight, scale), QImage::Format_RGB32);
    image.fill(kWindowBackground);
    QPainter p(&image);
    startPainting(p, scale);
    // Two units further left than on the opened device: the barrel spans 376 to 386, and the half
    // drawn next covers it up to 379.
    drawHinge(p, 381, 30, 92);
    drawHinge(p, 381, 322, 386);
    drawHalf(p, kLeftHalf, 37);
    drawFingerNotch(p, kLeftHalf);
    const QRectF panel = kLeftHalf.adjusted(34, 70, -34, -70);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawPath(rounded(panel.adjusted(-6, -6, 6, 6), 12));
    // The scene fills a plain rectangle and its design may run past it, so a rounded clip holds it
    // in. Restoring lifts the clip again; otherwise the orange frame, 2.5 outside the panel, would
    // be cut away.
    p.save();
    p.setClipPath(rounded(panel, 7));
    paintRescueScene(p, panel);
    p.restore();
    p.setPen(QPen(kOrange, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded(panel.adjusted(-2.5, -2.5, 2.5, 2.5), 9));
    printed(p, QRectF(kLeftHalf.left(), 26, kLeftHalf.width(), 34), "Kestrune", labelFont(30), kOrange);
    printed(p, QRectF(kLeftHalf.left(), 348, kLeftHalf.width(), 14), "VORLANTH  TWIN  SCREEN", labelFont(10), kNavy);
    // Finish painting before the noise changes the pixels directly.
    p.end();
    Noise(image.size(), {3, 9}).addTo(image);
    return image;
}

}  // namespace art
