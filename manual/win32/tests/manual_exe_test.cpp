// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "manual/win32/page_scroll.h"
#include "windows/platform/manual_forward.h"

namespace {

using manualpages::PageScroll;

// Checks the scroll arithmetic on bare PageScroll objects, and the starting of the manual in a
// real temporary folder with a recorder in place of the shell. A page of 2000 in a view of 600
// gives the table its lowest top of 1400. The last test changes the current directory of the whole
// process, so it restores that before its final assertions.
TEST(PageScroll, EveryMoveStopsAtThePagesTopAndWhereItsEndMeetsTheViewsFoot) {
    struct Case {
        const char* what;
        int from;
        bool (*move)(PageScroll&);
        int top;
    } cases[] = {
        {"a line down", 0, [](PageScroll& s) { return s.lines(1); }, PageScroll::kLine},
        {"a line up at the top", 0, [](PageScroll& s) { return s.lines(-1); }, 0},
        {"a page down keeps a line of the last", 100, [](PageScroll& s) { return s.pages(1); }, 100 + 600 - PageScroll::kLine},
        {"a page up from near the top", 300, [](PageScroll& s) { return s.pages(-1); }, 0},
        {"a page down near the end", 1300, [](PageScroll& s) { return s.pages(1); }, 2000 - 600},
        {"three wheel notches down at the end", 1400, [](PageScroll& s) { return s.lines(9); }, 1400},
        {"to a place past the end", 0, [](PageScroll& s) { return s.moveTo(5000); }, 1400},
        {"to a place above the top", 700, [](PageScroll& s) { return s.moveTo(-5); }, 0},
    };
    for (const Case& c : cases) {
        PageScroll scroll;
        scroll.setSizes(2000, 600);
        scroll.moveTo(c.from);
        // A move that ends where it began must return false, as nine lines down from 1400 does.
        EXPECT_EQ(c.move(scroll), c.top != c.from) << c.what;
        EXPECT_EQ(scroll.top(), c.top) << c.what;
    }
}

TEST(PageScroll, AViewGrownTallerBringsTheTopBackAndAPageShorterThanTheViewStaysAtTheTop) {
    PageScroll scroll;
    scroll.setSizes(2000, 600);
    scroll.moveTo(scroll.lowestTop());
    // The old top of 1400 is clamped at once to the new lowest, 2000 - 900.
    scroll.setSizes(2000, 900);
    EXPECT_EQ(scroll.top(), 1100);
    scroll.setSizes(500, 900);
    EXPECT_EQ(scroll.top(), 0);
    EXPECT_FALSE(scroll.pages(1));
}

// What the shell was asked to open.
struct Opened {
    std::vector<std::wstring> files;
    winplatform::ShellOpen open() {
        // The lambda holds `this`, so the Opened must outlive the function it returns.
        return [this](const std::wstring& file, const std::wstring&) {
            files.push_back(file);
            return true;
        };
    }
};

TEST(ManualForward, WithoutAnOpenManualTheOneInTheCurrentDirectoryIsStartedAndAMissingOneIsNot) {
    const auto folder = std::filesystem::temp_directory_path() / ("kestrune-manual-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(folder);
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    Opened opened;
    EXPECT_EQ(winplatform::openOrBringManualForward(opened.open()), winplatform::ManualOpened::None);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next call.
    std::ofstream(folder / "Manual.EXE") << "MZ";
    EXPECT_EQ(winplatform::openOrBringManualForward(opened.open()), winplatform::ManualOpened::Started);
    // Windows does not remove a directory that is still a process's current one.
    std::filesystem::current_path(before);
    std::filesystem::remove_all(folder);
    // Stops the test on a wrong count, before files[0] is read; a count of one also shows that the
    // first call opened nothing.
    ASSERT_EQ(opened.files.size(), 1u);
    EXPECT_EQ(std::filesystem::path(opened.files[0]), folder / "Manual.EXE");
}

}  // namespace
