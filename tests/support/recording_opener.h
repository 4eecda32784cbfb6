// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records what would have been opened, one line per request.
#include <QDir>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "drivers/opener.h"

namespace testing_support {

class RecordingOpener final : public drivers::Opener {
public:
    void openUrl(const QUrl& url) override { calls.push_back("open " + url.toString().toStdString()); }
    void startProgram(const QString& program, const QString& workingDirectory) override {
        calls.push_back("start " + program.toStdString() + " in " + workingDirectory.toStdString());
    }
    std::vector<std::string> calls;
};

// A fresh current directory for the side files, left again at the end.
class ScratchCurrentDir {
public:
    ScratchCurrentDir() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~ScratchCurrentDir() { QDir::setCurrent(previous_); }
    // The directory as the opener reports it (symbolic links in /tmp resolved alike).
    std::string path() const { return QDir::currentPath().toStdString(); }
    void write(const QString& name, const QByteArray& content, bool executable = false) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

inline void ScratchCurrentDir::write(const QString& name, const QByteArray& content, bool executable) const {
    QFile f(QDir::current().filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(content);
    f.close();
    if (executable) f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

}  // namespace testing_support
