// SPDX-License-Identifier: GPL-3.0-or-later
#include "manual/manual_window.h"

#include <QPainter>
#include <QShortcut>

#include <functional>
#include <map>

#include "app/screen_painter.h"
#include "app/window_font.h"
#include "lcd/catalogue.h"
#include "manual/manual_text.h"
#include "manual/scenes.h"

namespace manual {
namespace {

constexpr int kDeviceWidth = 766;
constexpr int kDeviceHeight = 416;
// Details are enlarged so the segments can be told apart.
constexpr int kDetailZoom = 2;

QImage drawDevice(const lcd::Screen& screen, const app::PictureSet& pictures) {
    QImage image(kDeviceWidth, kDeviceHeight, QImage::Format_RGB32);
    image.fill(QColor(0x45, 0x3D, 0x44));
    QPainter painter(&image);
    app::paintScreen(painter, screen, pictures, QRegion(image.rect()));
    return image;
}

QImage detail(const QImage& device, const QRect& part) {
    return device.copy(part).scaled(part.size() * kDetailZoom, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// One screen with the frame around it.
QRect screenArea(lcd::Item screen) { return app::itemRect(screen).adjusted(-14, -14, 14, 14); }

const char kStyle[] = R"CSS(
body { color: #1d1b1c; }
h1 { color: #b4531f; font-size: 26px; }
h2 { color: #2a3246; font-size: 20px; margin-top: 18px; }
h3 { color: #2a3246; font-size: 16px; }
p.lead { font-size: 16px; color: #555; }
p.picture { margin-top: 10px; }
p.caption { color: #555; font-style: italic; margin-bottom: 12px; }
th { background-color: #e8e2d6; text-align: left; }
td, th { border: 1px solid #bbb; }
)CSS";

}  // namespace

QImage manualPicture(const QString& name, const app::PictureSet& pictures) {
    static const std::map<QString, std::function<QImage(const app::PictureSet&)>> kPictures = {
        {"scene:every", [](const app::PictureSet& p) { return drawDevice(everySegmentLit(), p); }},
        {"scene:gameA", [](const app::PictureSet& p) { return drawDevice(gameAInPlay(), p); }},
        {"detail:unloading",
         [](const app::PictureSet& p) {
             return detail(drawDevice(unloadingAtRightShore(), p), screenArea(lcd::Item::Im_SchermoR));
         }},
        {"detail:clock",
         [](const app::PictureSet& p) {
             return detail(drawDevice(clockAtTwentyFivePastTen(), p), screenArea(lcd::Item::Im_SchermoL));
         }},
    };
    const auto found = kPictures.find(name);
    return found == kPictures.end() ? QImage() : found->second(pictures);
}

ManualWindow::ManualWindow(const app::PictureSet& pictures) {
    setObjectName("ManualWindow");
    setWindowTitle(QStringLiteral("Kestrune (Vorlanth) Simulator - Manual"));
    resize(860, 720);
    setOpenLinks(false);
    setFont(app::windowFont(15, false));
    document()->setDocumentMargin(24);
    document()->setDefaultStyleSheet(QString::fromUtf8(kStyle));
    for (const QString& name : pictureNames()) {
        document()->addResource(QTextDocument::ImageResource, QUrl(name), manualPicture(name, pictures));
    }
    setHtml(manualHtml());
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

}  // namespace manual
