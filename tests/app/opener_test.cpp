// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/opener.h"

#include <gtest/gtest.h>

#include "support/recording_opener.h"

using testing_support::RecordingOpener;
using testing_support::ScratchCurrentDir;

namespace {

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

std::string expand(std::string text, const std::string& dir) {
    for (auto at = text.find('@'); at != std::string::npos; at = text.find('@')) text.replace(at, 1, dir);
    return text;
}

}  // namespace

TEST(SideFiles, EachKindOfFileIsOpenedTheWayItsMenuCommandNeeds) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        ScratchCurrentDir dir;
        if (c.existing) dir.write(c.existing, "#!/bin/sh\n", c.executable);
        RecordingOpener opener;
        if (c.kind == Kind::Document) {
            drivers::openDocument(opener, c.gamePath);
        } else {
            drivers::openProgram(opener, c.gamePath);
        }
        const std::vector<std::string> expected =
            *c.expected ? std::vector<std::string>{expand(c.expected, dir.path())} : std::vector<std::string>{};
        EXPECT_EQ(opener.calls, expected);
    }
}
