// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/shell_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using frontend::forShell;
using frontend::Shell;

// Checks how one shared text is cut down for each shell. Lines outside any part go to every shell,
// a marked part goes to the shells it names, and the marks themselves disappear. Small texts fix
// the rules, the real readme is then checked for words that must or must not be there, and marks
// that don't pair must throw.
TEST(ShellText, EachShellKeepsTheSharedLinesAndItsOwnPartsOnly) {
    const std::string text = "Both\r\n[desktop]\r\nF11 full screen\r\n[end]\r\n[browser]\r\nTap the case\r\n[end]\r\nEnd";
    // A mark goes together with its line end, so no blank line is left behind, and the CRLF of the
    // kept lines stays.
    EXPECT_EQ(forShell(text, Shell::Desktop), "Both\r\nF11 full screen\r\nEnd");
    EXPECT_EQ(forShell(text, Shell::Browser), "Both\r\nTap the case\r\nEnd");
    EXPECT_EQ(forShell("plain\n", Shell::Browser), "plain\n") << "a text without parts is every shell's";
}

TEST(ShellText, TheDesktopPartIsBothDesktopProgramsAndTheirOwnPartsHoldWhatDiffers) {
    const std::string text = "[desktop]\nkept in\n[end]\n[linux]\n~/.config\n[end]\n[windows]\n%APPDATA%\n[end]\n"
                             "[browser]\nthe site\n[end]\n";
    EXPECT_EQ(forShell(text, Shell::Desktop), "kept in\n~/.config\n");
    EXPECT_EQ(forShell(text, Shell::Windows), "kept in\n%APPDATA%\n");
    EXPECT_EQ(forShell(text, Shell::Browser), "the site\n");
}

// The Windows folder's readme, made from the shared text as the build makes it.
TEST(ShellText, TheWindowsReadmeNamesWindowsPlacesAndNoLinuxOnes) {
    std::ifstream in(KESTRUNE_README_SOURCE, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Stops here if the file could not be opened; otherwise every name looked for below would be
    // reported as missing.
    ASSERT_TRUE(in) << KESTRUNE_README_SOURCE;
    const std::string windows = forShell(text.str(), Shell::Windows);
    for (const char* named : {"%APPDATA%\\Kestrune\\Kestrune.conf", "HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune",
                              "\"HiScoreA\"", "Pictures folder", "Manual.exe", "Right-click the device", "MUTED"})
        EXPECT_NE(windows.find(named), std::string::npos) << named;
    for (const char* linux : {".config", "XDG_CONFIG_HOME", "/usr/share", "Kestrune.reg", "browser"})
        EXPECT_EQ(windows.find(linux), std::string::npos) << linux;
    const std::string desktop = forShell(text.str(), Shell::Desktop);
    for (const char* windowsOnly : {"%APPDATA%", "HKEY_CURRENT_USER"})
        EXPECT_EQ(desktop.find(windowsOnly), std::string::npos) << windowsOnly;
}

TEST(ShellText, AMarkThatDoesNotPairIsRefusedRatherThanLeakingAPart) {
    // A part never closed, an end without a part, and a part inside another. The last has as many
    // ends as openings, so counting them would not be enough to refuse it.
    for (const char* text : {"[desktop]\nx\n", "[end]\n", "[desktop]\n[browser]\n[end]\n[end]\n"})
        EXPECT_THROW(forShell(text, Shell::Desktop), std::invalid_argument) << text;
}

}  // namespace
