// SPDX-License-Identifier: GPL-3.0-or-later
#include "manual/manual_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QShortcut>

#include <algorithm>
#include <functional>
#include <map>

#include "view/screen_painter.h"
#include "view/window_font.h"
#include "lcd/catalogue.h"
#include "lcd/whole_screen.h"
#include "manual/manual_page.h"
#include "manual/manual_text.h"
#include "manual/scenes.h"

namespace manual {
namespace {

constexpr QSize kDesignedSize(860, 720);

// Details are enlarged so the segments can be told apart.
constexpr int kDetailZoom = 2;

// The device as it shows `screen`, drawn at the screen's pixel ratio.
QImage drawDevice(const lcd::Screen& screen, const view::PictureSet& pictures, double ratio) {
    QImage image = view::paintDevice(screen, pictures, ratio);
    image.setDevicePixelRatio(ratio);
    return image;
}

// One screen with the frame around it, drawn enlarged rather than stretched.
QImage detail(const lcd::Screen& screen, lcd::Item part, const view::PictureSet& pictures, double ratio) {
    const double scale = kDetailZoom * ratio;
    const auto& r = lcd::info(part).rect;
    const QRect area = view::deviceRect(view::ViewGeometry{scale, 1.0, {}}, {r.left - 14, r.top - 14, r.width + 28, r.height + 28});
    QImage image = view::paintDevice(screen, pictures, scale).copy(area);
    image.setDevicePixelRatio(ratio);
    return image;
}

}  // namespace

QImage manualPicture(const QString& name, const view::PictureSet& pictures, double ratio) {
    using Draw = std::function<QImage(const view::PictureSet&, double)>;
    static const std::map<QString, Draw> kPictures = {
        {"scene:every", [](const view::PictureSet& p, double r) { return drawDevice(lcd::everySegmentLit(), p, r); }},
        {"scene:gameA", [](const view::PictureSet& p, double r) { return drawDevice(gameAInPlay(), p, r); }},
        {"detail:unloading",
         [](const view::PictureSet& p, double r) { return detail(unloadingAtRightShore(), lcd::Item::Im_SchermoR, p, r); }},
        {"detail:clock",
         [](const view::PictureSet& p, double r) { return detail(clockAtTwentyFivePastTen(), lcd::Item::Im_SchermoL, p, r); }},
    };
    const auto found = kPictures.find(name);
    return found == kPictures.end() ? QImage() : found->second(pictures, ratio);
}

ManualWindow::ManualWindow(const view::PictureSet& pictures) {
    setObjectName("ManualWindow");
    setWindowTitle(QStringLiteral("Kestrune (Vorlanth) Simulator - Manual"));
    resize(kDesignedSize);
    fitToScreen(*this);
    setOpenLinks(false);
    setFont(view::windowFont(15, false));
    preparePage(*document(), pictures, devicePixelRatioF());
    setHtml(manualHtml());
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

void ManualWindow::showEvent(QShowEvent* event) {
    QTextBrowser::showEvent(event);
    if (event->spontaneous()) return;
    // Shown, the window has its frame where the platform knows it beforehand;
    // an X11 window manager frames and places it a moment later, when it is
    // fitted again. Moves after that are the user's own.
    fitToScreen(*this);
    settling_ = true;
    QTimer::singleShot(1000, this, [this] { settling_ = false; });
}

void ManualWindow::moveEvent(QMoveEvent* event) {
    QTextBrowser::moveEvent(event);
    if (settling_) fitToScreen(*this);
}

void fitToScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // The frame is known once a window manager has framed the window; until
    // then only the window itself is fitted.
    const QRect frame = window.frameGeometry();
    const QSize border = frame.size() - window.size();
    const QSize size = window.size().boundedTo(area.size() - border);
    window.resize(size);
    QRect placed(frame.topLeft(), size + border);
    // Moved back in, the window keeps as much of its place as it can.
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() + 1 - placed.width()));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() + 1 - placed.height()));
    if (placed.topLeft() != frame.topLeft()) window.move(placed.topLeft());
}

void bringToFront(QWidget& window) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace manual
