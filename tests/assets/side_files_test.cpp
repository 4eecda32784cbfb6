// SPDX-License-Identifier: GPL-3.0-or-later
// The side files the menu opens, next to the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Reads the file whole and unchanged. One that cannot be opened gives an empty string, so it shows
// up as every phrase missing.
std::string readSide(const char* name) {
    std::ifstream in(std::filesystem::path(KESTRUNE_RUNTIME_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SideFiles, ReadmeTellsHowToPlayAndWhereTheScoresAreKept) {
    const std::string readme = readSide("readme.txt");
    for (const char* needed : {"GAME A", "GAME B", "TIME", "ACL", "Left arrow", "Right arrow", "F1", "F2", "F3", "F4",
                               "Esc", "300", "Quillmere/Kestrune.reg", "XDG_CONFIG_HOME", "P, Pause", "game pad",
                               "Quillmere/Kestrune.conf"}) {
        // Recorded without stopping, so one run lists each missing phrase by name.
        EXPECT_NE(readme.find(needed), std::string::npos) << needed;
    }
}

TEST(SideFiles, WhatsNewStartsItsHistoryAtTheFirstRelease) {
    const std::string whatsnew = readSide("whatsnew.txt");
    // The version and the phrase are searched for separately, so they need not stand on one line.
    EXPECT_NE(whatsnew.find("1.00"), std::string::npos);
    EXPECT_NE(whatsnew.find("First release"), std::string::npos);
}

}  // namespace
