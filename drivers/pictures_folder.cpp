// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/pictures_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace drivers {

QString picturesFolder() {
    QProcess ask;
    ask.start(QStringLiteral("xdg-user-dir"), {QStringLiteral("PICTURES")}, QIODevice::ReadOnly);
    // A tool that hangs must not hold the key press up for long.
    if (ask.waitForFinished(2000) && ask.exitStatus() == QProcess::NormalExit && ask.exitCode() == 0) {
        const QString folder = QString::fromLocal8Bit(ask.readAllStandardOutput()).trimmed();
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    } else {
        ask.kill();
        ask.waitForFinished(100);
    }
    const QString home = QDir::homePath();
    return QFileInfo(home).isDir() ? home : QString();
}

}  // namespace drivers
