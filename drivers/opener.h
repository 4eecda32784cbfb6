// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening links, documents and programs on the user's desktop. The menu and
// the splash window talk to this interface, so the tests can see what would
// have been opened without anything being opened.
#include <QString>
#include <QUrl>

#include <map>
#include <optional>
#include <string>

namespace drivers {

class Opener {
public:
    // One process started, for good: its id, and when it began, since the id
    // alone soon names another process once it has ended.
    struct Started {
        qint64 pid = 0;
        unsigned long long since = 0;
    };

    virtual ~Opener() = default;
    // A link or a document, to the desktop's default handler: false when no
    // handler could be started. A handler that starts and then fails (xdg-open
    // that finds no program for the file) is not seen here.
    virtual bool openUrl(const QUrl& url) = 0;
    // A program of ours, started on its own with no arguments; nothing when
    // it did not start, or ended at once.
    virtual std::optional<Started> startProgram(const QString& program, const QString& workingDirectory) = 0;
    // Asks a program started here to bring its window to the front: false
    // when it has ended. A desktop may refuse to raise it; then nothing more
    // happens.
    virtual bool bringForward(const Started& program) = 0;
};

// The desktop's own handlers; a program is started directly, never through a
// shell. The programs started keep running after this one ends.
class DesktopOpener final : public Opener {
public:
    bool openUrl(const QUrl& url) override;
    std::optional<Started> startProgram(const QString& program, const QString& workingDirectory) override;
    bool bringForward(const Started& program) override;
};

// Side files are named as the game names them (".\readme.txt") and found in
// the current directory. A missing one opens nothing and reports nothing: the
// program never depends on them.

// A document goes to the default handler, even when marked executable. Its
// path when the handler could not be started, for the caller to show it
// another way; nothing when it was, or when there is no such file.
std::optional<QString> openDocument(Opener& opener, const std::string& gamePath);

// Our side programs (the manual), one running copy of each: asked again
// while the copy started here still runs, that copy comes to the front
// instead of another starting.
class ProgramStarter {
public:
    explicit ProgramStarter(Opener& opener) : opener_(opener) {}
    // The program file is started directly when it is an executable file;
    // anything else under its name opens nothing, as a missing one.
    void open(const std::string& gamePath);

private:
    Opener& opener_;
    std::map<QString, Opener::Started> running_;  // by the program file's path
};

}  // namespace drivers
