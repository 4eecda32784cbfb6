// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screenshot.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QWidget>

namespace app {
namespace {

// Runs on the saving thread: the PNG's bytes, then the folders in turn.
QString save(const QImage& shot, const QStringList& folders, const QDateTime& now, const drivers::FileCalls& calls) {
    if (folders.isEmpty()) return QStringLiteral("Screenshot not saved: nowhere to save it (no home folder)");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!shot.save(&buffer, "PNG")) return QStringLiteral("Screenshot not saved: the picture could not be made");
    const std::string stem = "Kestrune " + now.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")).toStdString();
    drivers::NewFile file;
    QString folder;
    for (const QString& each : folders) {
        folder = each;
        file = drivers::writeNewFile(QFile::encodeName(folder).toStdString(), stem, ".png",
                                     std::string_view(png.constData(), static_cast<std::size_t>(png.size())), calls);
        if (!file.path.empty())
            return QStringLiteral("Screenshot saved: %1").arg(QDir::toNativeSeparators(QFile::decodeName(file.path.c_str())));
    }
    return QStringLiteral("Screenshot not saved in %1: %2")
        .arg(QDir::toNativeSeparators(folder), QString::fromStdString(file.error));
}

}  // namespace

Screenshots::Screenshots(QWidget& window, Folders folders, Tell tell, drivers::FileCalls calls)
    : window_(window), folders_(std::move(folders)), tell_(std::move(tell)), calls_(std::move(calls)) {
    thread_.setMaxThreadCount(1);
    thread_.setObjectName(QStringLiteral("screenshot"));
}

Screenshots::~Screenshots() { thread_.waitForDone(); }

void Screenshots::take(const QDateTime& now) {
    if (saving_) return;
    // Every device pixel the window shows: its size times the screen's pixels per point.
    const qreal ratio = window_.devicePixelRatioF();
    QImage shot(window_.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    shot.setDevicePixelRatio(ratio);
    // The window's own painting only: a note over it is not part of the device.
    window_.render(&shot, {}, {}, QWidget::DrawWindowBackground);
    saving_ = true;
    thread_.start([this, shot = std::move(shot), now] {
        const QString line = save(shot, folders_(), now, calls_);
        QMetaObject::invokeMethod(
            this,
            [this, line] {
                saving_ = false;
                tell_(line);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace app
