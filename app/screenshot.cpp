// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screenshot.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>

namespace app {
namespace {

// A name no earlier shot has: two shots in one second are numbered.
QString freePath(const QDir& folder, const QDateTime& now) {
    const QString stem = QStringLiteral("Kestrune ") + now.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QString path = folder.filePath(stem + QStringLiteral(".png"));
    for (int n = 2; QFileInfo::exists(path); ++n) path = folder.filePath(QStringLiteral("%1 (%2).png").arg(stem).arg(n));
    return path;
}

}  // namespace

QString saveScreenshot(QWidget& window, const QString& folder, const QDateTime& now) {
    if (folder.isEmpty()) return QStringLiteral("Screenshot not saved: no pictures folder and no home folder");
    // Every device pixel the window shows: its size times the screen's pixels per point.
    const qreal ratio = window.devicePixelRatioF();
    QPixmap shot(window.size() * ratio);
    shot.setDevicePixelRatio(ratio);
    // The window's own painting only: a note over it is not part of the device.
    window.render(&shot, {}, {}, QWidget::DrawWindowBackground);
    const QString path = freePath(QDir(folder), now);
    // Written whole or not at all: a full disk leaves no broken picture.
    QSaveFile file(path);
    QString why;
    if (!file.open(QIODevice::WriteOnly)) why = file.errorString();
    else if (!shot.toImage().save(&file, "PNG"))
        why = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("the picture could not be written");
    else if (!file.commit()) why = file.errorString();
    if (!why.isEmpty()) return QStringLiteral("Screenshot not saved in %1: %2").arg(QDir::toNativeSeparators(folder), why);
    return QStringLiteral("Screenshot saved: %1").arg(QDir::toNativeSeparators(path));
}

}  // namespace app
