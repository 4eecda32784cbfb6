// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "platform/paths.h"

namespace drivers {

void DesktopOpener::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

void DesktopOpener::startProgram(const QString& program, const QString& workingDirectory) {
    QProcess::startDetached(program, {}, workingDirectory);
}

namespace {

QFileInfo sideFile(const std::string& gamePath) {
    const QString host = QString::fromStdString(platform::hostPath(gamePath));
    return QFileInfo(QDir::cleanPath(QDir::current().absoluteFilePath(host)));
}

}  // namespace

void openDocument(Opener& opener, const std::string& gamePath) {
    const QFileInfo file = sideFile(gamePath);
    if (file.exists()) opener.openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

void openProgram(Opener& opener, const std::string& gamePath) {
    const QFileInfo file = sideFile(gamePath);
    // Never handed to the desktop: some desktops run an .EXE they are given
    // with a Windows loader, whatever it holds.
    if (file.isFile() && file.isExecutable()) opener.startProgram(file.absoluteFilePath(), QDir::currentPath());
}

}  // namespace drivers
