// SPDX-License-Identifier: GPL-3.0-or-later
// What every shell's screenshot key shares: the name for the moment, the
// numbered names after it, and the folders tried in turn with the line that
// tells where the shot went or why not.
#include "frontend/screenshot_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// Checks the wording around saving a screenshot: the stem made from a moment, the number added to
// a name that is taken, and the choice among folders. The saving is a callback supplied by the
// test, so no picture reaches the disk. What counts is the one line returned and how many folders
// the callback was asked about.
TEST(ScreenshotText, TheNameIsTheMomentsAndTakenNamesAreNumbered) {
    std::tm moment{};
    // The years of a std::tm count from 1900 and its months from 0, so month 4 must come out as
    // 05.
    moment.tm_year = 2024 - 1900;
    moment.tm_mon = 4;
    moment.tm_mday = 6;
    moment.tm_hour = 7;
    moment.tm_min = 8;
    moment.tm_sec = 9;
    EXPECT_EQ(frontend::screenshotStem(moment), "Kestrune 2024-05-06 07.08.09");
    EXPECT_EQ(frontend::numberedName("Kestrune", ".png", 1), "Kestrune.png");
    EXPECT_EQ(frontend::numberedName("Kestrune", ".png", 2), "Kestrune (2).png");
}

TEST(ScreenshotText, TheFirstFolderThatTakesTheFileIsToldOrWhyTheLastRefusedIt) {
    struct Case {
        const char* what;
        std::vector<std::string> folders;
        std::map<std::string, std::string> refusals;  // folder: why
        std::string line;
    };
    const Case cases[] = {
        {"the pictures folder", {"P", "H"}, {}, "Screenshot saved: P/shot.png"},
        {"refused: the home folder", {"P", "H"}, {{"P", "Access is denied"}}, "Screenshot saved: H/shot.png"},
        {"refused by both: the last one's reason",
         {"P", "H"},
         {{"P", "Access is denied"}, {"H", "No space left on device"}},
         "Screenshot not saved in H: No space left on device"},
        {"no folder", {}, {}, "Screenshot not saved: nowhere to save it (no home folder)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> tried;
        const std::string line = frontend::saveInFirstFolder(c.folders, [&](const std::string& folder) {
            tried.push_back(folder);
            const auto refused = c.refusals.find(folder);
            // A SavedFile holds the path first and the reason second; an empty path with a reason
            // is a refusal, which sends the search on to the next folder.
            if (refused != c.refusals.end()) return frontend::SavedFile{{}, refused->second};
            return frontend::SavedFile{folder + "/shot.png", {}};
        });
        EXPECT_EQ(line, c.line) << c.what;
        // One call per refusal plus the one that succeeds, capped by the folders there are: with P
        // refused, min(2, 1 + 1) is 2, and with no folders, min(0, 0 + 1) is 0.
        EXPECT_EQ(tried.size(), std::min(c.folders.size(), c.refusals.size() + 1)) << c.what << ": tried in turn, then no more";
    }
}
