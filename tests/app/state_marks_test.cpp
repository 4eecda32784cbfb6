// SPDX-License-Identifier: GPL-3.0-or-later
// The pause and mute marks on the device window: printed on the case beside
// the screens only while their state holds, never on the LCD; after a pause
// on losing the keyboard, the mark tells the way back and a click takes it.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "lcd/tables.h"
#include "support/form1_rig.h"

using lcd::Item;
using testing_support::centreOf;

namespace {

// The smallest rectangle holding every pixel that differs; empty when none does.
QRect changed(const QImage& a, const QImage& b) {
    QRect out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) out |= QRect(x, y, 1, 1);
    return out;
}

QRect qRect(const lcd::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

struct Playing : testing_support::Form1Rig {
    Playing() {
        form->moveTo(40, 30);
        QTest::mouseClick(form.get(), Qt::LeftButton, {}, centreOf(Item::Im_Front));
        QTest::mouseClick(form.get(), Qt::LeftButton, {}, centreOf(Item::Puls_GameB));
    }
    QImage shot() { return form->grab().toImage(); }
    // A press and release, each second apart from the last: a fresh press,
    // never taken for the automatic repeat of the one before.
    void key(Qt::Key k) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, k, Qt::NoModifier);
            event.setTimestamp(time += 1000);
            QApplication::sendEvent(form.get(), &event);
        }
    }
    unsigned long time = 0;
};

}  // namespace

TEST(StateMarks, PauseAndMuteArePrintedBesideTheScreensOnlyWhileTheyHold) {
    Playing p;
    const QImage before = p.shot();
    p.key(Qt::Key_P);
    ASSERT_TRUE(p.form->deviceWindow().gamePaused());
    EXPECT_EQ(p.form->stateMarks().paused, "PAUSED");
    const QRect paused = changed(before, p.shot());
    EXPECT_FALSE(paused.isEmpty()) << "the pause is not shown";
    EXPECT_TRUE(qRect(frontend::kPausedMark).contains(paused));
    p.key(Qt::Key_M);
    const QRect both = changed(before, p.shot());
    EXPECT_TRUE((qRect(frontend::kPausedMark) | qRect(frontend::kMutedMark)).contains(both));
    EXPECT_FALSE(qRect(frontend::kPausedMark).contains(both)) << "the mute is not shown";
    for (Item screen : {Item::Im_SchermoL, Item::Im_SchermoR})
        EXPECT_FALSE(both.intersects(qRect(lcd::info(screen).rect))) << "a mark on the LCD";
    p.key(Qt::Key_P);
    p.key(Qt::Key_M);
    EXPECT_EQ(p.form->stateMarks(), frontend::StateMarks{});
    EXPECT_EQ(changed(before, p.shot()), QRect()) << "gone without a trace";
}

TEST(StateMarks, AfterAPauseOnLosingTheKeyboardTheMarkTellsTheWayBackAndAClickOnTheDeviceTakesIt) {
    Playing p;
    p.form->setPauseOnFocusLoss(true);
    p.form->centreOnScreen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.form.get()));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_TRUE(p.form->deviceWindow().pausedWhileAway());
    EXPECT_EQ(p.form->stateMarks().paused, "PAUSED  \u00b7  P OR CLICK TO RESUME");
    QTest::mouseClick(p.form.get(), Qt::LeftButton, {}, centreOf(Item::Sh_ACL));
    EXPECT_FALSE(p.form->deviceWindow().gamePaused());
    EXPECT_TRUE(p.form->deviceWindow().device().state.GameRunning) << "the click only resumed";
    EXPECT_EQ(p.form->stateMarks(), frontend::StateMarks{});
}
