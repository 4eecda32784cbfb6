// SPDX-License-Identifier: GPL-3.0-or-later
// The note over the device window: it waits for the window to be shown, says
// each line once, stays for some seconds and goes at its timer or at a click
// that the window beneath never gets.
#include "app/screen_note.h"

#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Each test builds a Noted, which pairs a note with the window it lies over, passes it lines
// through say, and checks the text, the visibility and the geometry. The countdown is ended by
// raising the timer's signal by hand, so no test waits out the real seconds. The window counts the
// presses that reach it, which is how a click passing through the note would show.
struct CountingWindow : QWidget {
    int presses = 0;
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

struct Noted {
    CountingWindow window;
    // Declared after the window, so it is built on a live window and destroyed before it.
    app::ScreenNote note{window};
    Noted() { window.resize(766, 416); }
    // The note must own its QTimer as a QObject child, since the result is dereferenced unchecked.
    QTimer& timer() { return *note.findChild<QTimer*>(); }
    // QTimer::timeout is a private signal that other code cannot emit, so it is invoked by name.
    void timerFires() { QMetaObject::invokeMethod(&timer(), "timeout"); }
};

}  // namespace

TEST(ScreenNote, WaitsForTheWindowThenStaysItsSecondsAndSaysEachLineOnce) {
    Noted n;
    n.note.say("Kestrune.conf: unknown entry Jump in [Keys]");
    n.note.say("Kestrune.conf: unknown group [Window]");
    n.note.say("Kestrune.conf: unknown entry Jump in [Keys]");
    EXPECT_FALSE(n.timer().isActive()) << "counting before anyone can see it";
    n.window.show();
    ASSERT_TRUE(n.note.isVisible());
    EXPECT_EQ(n.note.text(), "Kestrune.conf: unknown entry Jump in [Keys]\nKestrune.conf: unknown group [Window]");
    EXPECT_TRUE(n.timer().isActive());
    EXPECT_EQ(n.timer().interval(), app::ScreenNote::kShownForMs);
    EXPECT_TRUE(QRect(QPoint(), n.window.size()).contains(n.note.geometry())) << "over the window, whole";
    EXPECT_LT(n.note.geometry().bottom(), n.window.height() / 3) << "at the top, not over the play";
    n.timerFires();
    EXPECT_FALSE(n.note.isVisible());
    // The lines said are remembered past the hiding of the note that showed them.
    n.note.say("Kestrune.conf: unknown group [Window]");
    EXPECT_FALSE(n.note.isVisible()) << "said already";
    n.note.say("Screenshot saved", false);
    n.note.say("Screenshot saved", false);
    EXPECT_EQ(n.note.text(), "Screenshot saved\nScreenshot saved") << "a new note holds only the new lines";
}

TEST(ScreenNote, AClickClosesItAndNeverReachesTheWindowBeneath) {
    Noted n;
    n.window.show();
    n.note.say("Kestrune.conf: unknown entry Jump in [Keys]");
    QTest::mouseClick(&n.note, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_FALSE(n.note.isVisible());
    EXPECT_FALSE(n.timer().isActive());
    EXPECT_EQ(n.window.presses, 0);
}

TEST(ScreenNote, FollowsTheWindowsWidthAndKeepsOnlyTheLatestLines) {
    Noted n;
    n.window.resize(386, 416);  // the closed case
    n.window.show();
    for (int i = 0; i < app::ScreenNote::kMostLines + 2; ++i) n.note.say(QString("line %1").arg(i));
    EXPECT_TRUE(n.note.text().startsWith("line 2\n"));
    EXPECT_LE(n.note.width(), 386 - 16);
    n.window.resize(1920, 1080);  // full screen
    EXPECT_NEAR(n.note.geometry().center().x(), 960, 1) << "centred";
}
