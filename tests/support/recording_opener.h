// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records what would have been opened, one line per request.
#include <QDir>
#include <QTemporaryDir>

#include <set>
#include <string>
#include <vector>

#include "drivers/opener.h"

namespace testing_support {

// A program started runs, under the ids 1, 2, ..., until a test takes it out
// of `running`, as its user closing it.
class RecordingOpener final : public drivers::Opener {
public:
    bool openUrl(const QUrl& url) override {
        calls.push_back("open " + url.toString().toStdString());
        return !openFails;
    }
    std::optional<Started> startProgram(const QString& program, const QString& workingDirectory) override {
        calls.push_back("start " + program.toStdString() + " in " + workingDirectory.toStdString());
        running.insert(++lastPid_);
        return Started{lastPid_, 0};
    }
    bool bringForward(const Started& program) override {
        if (!running.count(program.pid)) return false;
        calls.push_back("forward " + std::to_string(program.pid));
        return true;
    }
    std::vector<std::string> calls;
    std::set<qint64> running;
    // As a desktop without a program that opens links and documents.
    bool openFails = false;

private:
    qint64 lastPid_ = 0;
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
