// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/pictures_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace drivers {

QStringList picturesFolders() {
    // Qt's home path is the root when HOME is unset.
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || !QFileInfo(home).isDir()) return {};
    QStringList folders;
    QProcess ask;
    ask.start(QStringLiteral("xdg-user-dir"), {QStringLiteral("PICTURES")}, QIODevice::ReadOnly);
    // A tool that hangs must not hold the picture up for long.
    if (ask.waitForFinished(2000) && ask.exitStatus() == QProcess::NormalExit && ask.exitCode() == 0) {
        const QString folder = QString::fromLocal8Bit(ask.readAllStandardOutput()).trimmed();
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && QDir(folder) != QDir(home)) folders << folder;
    } else {
        ask.kill();
        ask.waitForFinished(100);
    }
    return folders << home;
}

}  // namespace drivers
