// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom kept in the settings file: read back, bad entries refused, and
// written by changing its one line, never into a file the program could not
// understand or could not write.
#include "app/view_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ini_entry.h"
#include "support/scratch_file.h"

namespace {

// Takes the zoom through a full round: readZoom gives the value at the start, and the function
// from zoomKeeper writes the next choice back. The tests compare the file's exact bytes before and
// after, since the user's comments and other entries have to survive. Reading and keeping share
// one list of messages, so a count covers both steps. The last test calls writeIniEntry directly
// to pin down where the line goes.
struct ConfFile : testing_support::ScratchFile {
    ConfFile() : ScratchFile("Kestrune.conf") {}
    std::vector<std::string> messages;
    // Reads the zoom as the program does, and keeps `chosen` as the user's next zoom.
    int readThenChoose(int chosen) {
        // Declared outside the block so that it outlives the Settings it was made from. It is
        // called after that object is gone and so must not depend on it.
        std::function<void(int)> keep;
        int zoom = 0;
        {
            app::Settings settings(path, [this](const std::string& m) { messages.push_back(m); });
            zoom = app::readZoom(settings);
            keep = app::zoomKeeper(settings, [this](const std::string& m) { messages.push_back(m); });
        }
        // The keeper may come back empty, and calling an empty std::function throws.
        if (keep) keep(chosen);
        return zoom;
    }
};

}  // namespace

TEST(ZoomSetting, ReadBackAndKeptByItsOwnLineWithTheRestOfTheFileAsItWas) {
    ConfFile f;
    const QByteArray before = "; my keys\n[Keys]\nGameA=F5\n\n[View]\n; bigger on the laptop\nZoom=150\n";
    f.write(before);
    EXPECT_EQ(f.readThenChoose(250), 150);
    EXPECT_EQ(f.contents(), "; my keys\n[Keys]\nGameA=F5\n\n[View]\n; bigger on the laptop\nZoom=250\n");
    EXPECT_TRUE(f.messages.empty());
}

TEST(ZoomSetting, AMissingFileIsMadeWithTheDefaultAndThenKeepsTheChoice) {
    ConfFile f;
    // The missing file gives 100, and the choice of 200 then goes into the file made by that read.
    EXPECT_EQ(f.readThenChoose(200), 100);
    const QByteArray written = f.contents();
    EXPECT_TRUE(written.contains("[View]\nZoom=200\n")) << written.toStdString();
    EXPECT_EQ(f.readThenChoose(200), 200);
}

TEST(ZoomSetting, ABadEntryGivesOneHundredWithAMessageNamingIt) {
    // 125 lies between 100 and 150, which are both accepted, so being within the range is not
    // enough for a zoom.
    for (const char* entry : {"125", "0", "big", "500", ""}) {
        ConfFile f;
        f.write(QByteArray("[View]\nZoom=") + entry + "\n");
        f.messages.clear();
        app::Settings settings(f.path, [&f](const std::string& m) { f.messages.push_back(m); });
        EXPECT_EQ(app::readZoom(settings), 100) << entry;
        ASSERT_EQ(f.messages.size(), 1u) << entry;
        EXPECT_NE(f.messages[0].find("View/Zoom"), std::string::npos) << f.messages[0];
    }
}

TEST(ZoomSetting, ADamagedFileIsNeverWrittenAndAReadOnlyOneIsReported) {
    ConfFile damaged;
    const QByteArray text = "[View\nZoom=200\n";
    damaged.write(text);
    // The 200 in the damaged file is not used, and the choice of 300 is dropped.
    EXPECT_EQ(damaged.readThenChoose(300), 100);
    EXPECT_EQ(damaged.contents(), text);

    // Made read-only by its owner: kept so, though a program may replace it.
    ConfFile locked;
    locked.write("[View]\nZoom=200\n");
    ASSERT_TRUE(QFile::setPermissions(locked.path, QFile::ReadOwner | QFile::ReadUser));
    EXPECT_EQ(locked.readThenChoose(300), 200);
    // Renaming a new file over this one needs write permission on the folder only and could
    // succeed, so the contents are checked as well as the message.
    EXPECT_EQ(locked.contents(), "[View]\nZoom=200\n");
    ASSERT_EQ(locked.messages.size(), 1u);
    EXPECT_NE(locked.messages[0].find("read-only"), std::string::npos) << locked.messages[0];
}

TEST(IniEntry, OneLineChangedOrAddedAndEveryOtherLineKept) {
    struct Case {
        const char* before;
        const char* after;
    };
    // In turn: an empty file gains the section; a last line without its newline is ended first,
    // then a blank line parts the sections; spaces around the equals sign do not hide the entry; a
    // commented Zoom does not count, and the new line goes after Other=1, before the blank line; a
    // Zoom under [Keys] is left alone.
    const Case cases[] = {
        {"", "[View]\nZoom=300\n"},
        {"[Sound]\nVolume=20", "[Sound]\nVolume=20\n\n[View]\nZoom=300\n"},
        {"[View]\nZoom = 150\n[Sound]\nVolume=20\n", "[View]\nZoom=300\n[Sound]\nVolume=20\n"},
        {"[View]\n; Zoom=150\nOther=1\n\n[Sound]\n", "[View]\n; Zoom=150\nOther=1\nZoom=300\n\n[Sound]\n"},
        {"[Keys]\nZoom=F9\n[View]\n", "[Keys]\nZoom=F9\n[View]\nZoom=300\n"},
    };
    for (const Case& c : cases) {
        ConfFile f;
        f.write(c.before);
        std::string error;
        ASSERT_TRUE(app::writeIniEntry(f.path, "View", "Zoom", "300", error)) << error;
        EXPECT_EQ(f.contents(), QByteArray(c.after)) << c.before;
    }
}
