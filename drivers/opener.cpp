// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "drivers/come_forward.h"
#include "platform/paths.h"

namespace drivers {
namespace {

// When the process `pid` began, in clock ticks since the system started;
// nothing once it has ended, also while it waits to be reaped.
std::optional<unsigned long long> startTimeOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray line = stat.readAll();
    // The fields after the command's name, which may hold spaces and
    // parentheses: the state first, the start time twentieth.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20 || fields[0] == "Z" || fields[0] == "X") return std::nullopt;
    bool read = false;
    const unsigned long long since = fields[19].toULongLong(&read);
    return read ? std::optional(since) : std::nullopt;
}

QFileInfo sideFile(const std::string& gamePath) {
    const QString host = QString::fromStdString(platform::hostPath(gamePath));
    return QFileInfo(QDir::cleanPath(QDir::current().absoluteFilePath(host)));
}

}  // namespace

bool DesktopOpener::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

std::optional<Opener::Started> DesktopOpener::startProgram(const QString& program, const QString& workingDirectory) {
    qint64 pid = 0;
    if (!QProcess::startDetached(program, {}, workingDirectory, &pid)) return std::nullopt;
    const auto since = startTimeOf(pid);
    if (!since) return std::nullopt;
    return Started{pid, *since};
}

bool DesktopOpener::bringForward(const Started& program) {
    if (startTimeOf(program.pid) != program.since) return false;
    // Not listening yet (still starting), it shows itself in front anyway.
    askToComeForward(program.pid);
    return true;
}

std::optional<QString> openDocument(Opener& opener, const std::string& gamePath) {
    const QFileInfo file = sideFile(gamePath);
    if (!file.exists() || opener.openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))) return std::nullopt;
    return file.absoluteFilePath();
}

void ProgramStarter::open(const std::string& gamePath) {
    const QFileInfo file = sideFile(gamePath);
    const QString path = file.absoluteFilePath();
    if (const auto running = running_.find(path); running != running_.end()) {
        if (opener_.bringForward(running->second)) return;
        running_.erase(running);
    }
    // Never handed to the desktop: some desktops run an .EXE they are given
    // with a Windows loader, whatever it holds.
    if (!file.isFile() || !file.isExecutable()) return;
    if (const auto started = opener_.startProgram(path, QDir::currentPath())) running_.emplace(path, *started);
}

}  // namespace drivers
