// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening links, documents and programs on the user's desktop. The menu and
// the splash window talk to this interface, so the tests can see what would
// have been opened without anything being opened.
#include <QString>
#include <QUrl>

#include <string>

namespace drivers {

class Opener {
public:
    virtual ~Opener() = default;
    // A link or a document, to the desktop's default handler.
    virtual void openUrl(const QUrl& url) = 0;
    // A program of ours, started on its own with no arguments.
    virtual void startProgram(const QString& program, const QString& workingDirectory) = 0;
};

// The desktop's own handlers; a program is started directly, never through a shell.
class DesktopOpener final : public Opener {
public:
    void openUrl(const QUrl& url) override;
    void startProgram(const QString& program, const QString& workingDirectory) override;
};

// Side files are named as the game names them (".\readme.txt") and found in
// the current directory. A missing one opens nothing and reports nothing: the
// program never depends on them.

// A document goes to the default handler, even when marked executable.
void openDocument(Opener& opener, const std::string& gamePath);
// A program file is started directly when it is an executable file; anything
// else under its name opens nothing, as a missing one.
void openProgram(Opener& opener, const std::string& gamePath);

}  // namespace drivers
