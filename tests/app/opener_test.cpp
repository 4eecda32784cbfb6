// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/opener.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

#include "drivers/come_forward.h"
#include "support/recording_opener.h"

using testing_support::RecordingOpener;
using testing_support::ScratchCurrentDir;

namespace {

// Checks how side files are opened, first by a table of cases against an opener that only records
// its calls, then with a real process and real requests between processes. Documents go to
// openDocument and programs to ProgramStarter, and the recorded calls are compared as text. The
// later tests start a short script through DesktopOpener, and let this process listen for requests
// to come forward and ask itself.
enum class Kind { Document, Program };

struct Case {
    const char* what;
    Kind kind;
    const char* gamePath;
    const char* existing;  // file made in the current directory, or nullptr
    bool executable;
    const char* expected;  // with @ for the current directory; "" for nothing
};

const Case kCases[] = {
    {"a document goes to the default handler", Kind::Document, ".\\readme.txt", "readme.txt", false,
     "open file://@/readme.txt"},
    {"a document marked executable is still only opened, never run", Kind::Document, ".\\whatsnew.txt",
     "whatsnew.txt", true, "open file://@/whatsnew.txt"},
    {"a missing document opens nothing", Kind::Document, ".\\readme.txt", nullptr, false, ""},
    {"an executable program is started directly in the current directory", Kind::Program, ".\\Manual.EXE",
     "Manual.EXE", true, "start @/Manual.EXE in @"},
    {"a program file that cannot be run opens nothing, never through the desktop", Kind::Program,
     ".\\Manual.EXE", "Manual.EXE", false, ""},
    {"a missing program opens nothing", Kind::Program, ".\\Manual.EXE", nullptr, false, ""},
};

// With the directory /tmp/x, "start @/Manual.EXE in @" becomes "start /tmp/x/Manual.EXE in
// /tmp/x".
std::string expand(std::string text, const std::string& dir) {
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@')) text.replace(at, 1, dir);
    return text;
}

}  // namespace

TEST(SideFiles, EachKindOfFileIsOpenedTheWayItsMenuCommandNeeds) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new directory for each case keeps a file of one case from being found by the next,
        // which matters for the cases where the file is missing.
        ScratchCurrentDir dir;
        if (c.existing) dir.write(c.existing, "#!/bin/sh\n", c.executable);
        RecordingOpener opener;
        if (c.kind == Kind::Document) {
            drivers::openDocument(opener, c.gamePath);
        } else {
            drivers::ProgramStarter(opener).open(c.gamePath);
        }
        // An empty expectation means no call at all, so it becomes an empty list and not a list
        // holding one empty text.
        const std::vector<std::string> expected =
            *c.expected ? std::vector<std::string>{expand(c.expected, dir.path())} : std::vector<std::string>{};
        EXPECT_EQ(opener.calls, expected);
    }
}

TEST(DesktopOpener, KnowsTheProgramItStartedUntilItEndsAndNeverTakesAnotherUnderItsIdForIt) {
    ScratchCurrentDir dir;
    // With exec the shell becomes the sleep and keeps its process id, so the kill below ends the
    // whole program and leaves no child behind.
    dir.write("Manual.EXE", "#!/bin/sh\nexec sleep 30\n", true);
    drivers::DesktopOpener opener;
    const auto started = opener.startProgram(QString::fromStdString(dir.path() + "/Manual.EXE"), QDir::currentPath());
    ASSERT_TRUE(started);
    EXPECT_TRUE(opener.bringForward(*started)) << "running, though not listening";
    // Process ids are used again by the system, so a program is known by its id together with its
    // start time; the right id with a time one later must not match.
    EXPECT_FALSE(opener.bringForward({started->pid, started->since + 1})) << "its id given to a later process";
    ::kill(static_cast<pid_t>(started->pid), SIGKILL);
    // Ended, whether still waiting to be reaped or gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opener.bringForward(*started); }));
    EXPECT_FALSE(opener.startProgram(QString::fromStdString(dir.path() + "/missing"), QDir::currentPath()));
}

// The test process is both sides here: it listens under its own id and then asks that id. The
// request arrives through the event loop, hence the waiting for the count.
TEST(ComeForward, TheProcessListeningUnderItsIdIsAskedAndNoOtherOne) {
    int asked = 0;
    const drivers::ComeForwardListener listener([&asked] { ++asked; });
    EXPECT_TRUE(drivers::askToComeForward(QCoreApplication::applicationPid()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked == 1; }));
    EXPECT_TRUE(drivers::askToComeForward(QCoreApplication::applicationPid()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked == 2; })) << "each request, not only the first";
    EXPECT_FALSE(drivers::askToComeForward(::getppid())) << "nobody listens for the parent";
}
