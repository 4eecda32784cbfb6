// SPDX-License-Identifier: GPL-3.0-or-later
// The note's lines: each said once a run unless told otherwise, at most
// eight, the oldest pushed out, and a new note after one went away.
#include "frontend/note_lines.h"

#include <gtest/gtest.h>

#include <string>

TEST(NoteLines, ALineIsSaidOnceARunUnlessToldAndTheOldestArePushedOut) {
    frontend::NoteLines note;
    EXPECT_TRUE(note.add("unknown entry Jump in [Keys]"));
    EXPECT_TRUE(note.add("unknown group [Window]"));
    EXPECT_FALSE(note.add("unknown entry Jump in [Keys]"));
    EXPECT_EQ(note.text(), "unknown entry Jump in [Keys]\nunknown group [Window]");
    note.clear();
    EXPECT_TRUE(note.empty());
    EXPECT_FALSE(note.add("unknown group [Window]")) << "said in an earlier note of this run";
    EXPECT_TRUE(note.add("Screenshot saved", false));
    EXPECT_TRUE(note.add("Screenshot saved", false));
    EXPECT_EQ(note.text(), "Screenshot saved\nScreenshot saved");
    for (int i = 0; i < 9; ++i) note.add("line " + std::to_string(i));
    EXPECT_EQ(note.text(), "line 1\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7\nline 8");
}
