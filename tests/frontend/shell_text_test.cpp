// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/shell_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using frontend::forShell;
using frontend::Shell;

TEST(ShellText, EachShellKeepsTheSharedLinesAndItsOwnPartsOnly) {
    const std::string text = "Both\r\n[desktop]\r\nF11 full screen\r\n[end]\r\n[browser]\r\nTap the case\r\n[end]\r\nEnd";
    EXPECT_EQ(forShell(text, Shell::Desktop), "Both\r\nF11 full screen\r\nEnd");
    EXPECT_EQ(forShell(text, Shell::Browser), "Both\r\nTap the case\r\nEnd");
    EXPECT_EQ(forShell("plain\n", Shell::Browser), "plain\n") << "a text without parts is every shell's";
}

TEST(ShellText, AMarkThatDoesNotPairIsRefusedRatherThanLeakingAPart) {
    for (const char* text : {"[desktop]\nx\n", "[end]\n", "[desktop]\n[browser]\n[end]\n[end]\n"})
        EXPECT_THROW(forShell(text, Shell::Desktop), std::invalid_argument) << text;
}

}  // namespace
