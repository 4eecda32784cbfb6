// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "lcd/tables.h"
#include "support/form1_rig.h"
#include "support/shows_picture.h"

using lcd::Item;
using testing_support::centreOf;
using testing_support::showsPicture;

namespace {

// The device window at a place on the screen.
struct Window : testing_support::Form1Rig {
    // Only moves the form. A test that needs it shown and active calls centreOnScreen() itself.
    Window() { form->moveTo(40, 30); }
    const lcd::Screen& screen() { return form->deviceWindow().screen(); }
    // Sends the click straight to the form at the middle of the item, so the position of the
    // pointer on the real screen does not matter.
    void click(Item item, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(form.get(), b, {}, centreOf(item)); }
    void openCase() { click(Item::Im_Front); }
};

}  // namespace

TEST(Form1Window, StartsAsTheBorderlessClosedCaseOffScreenAndUnseenUntilPlay) {
    // The plain rig, as Window would already have moved the form from its starting place.
    testing_support::Form1Rig rig;
    app::Form1& form = *rig.form;
    EXPECT_EQ(form.size(), QSize(386, 416));
    EXPECT_EQ(form.pos(), QPoint(-800, -450));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.windowTitle(), "Kestrune (Vorlanth) Simulator 1.00");
    EXPECT_FALSE(form.isVisible()) << "shown to the window system before PLAY";
    form.centreOnScreen();
    EXPECT_TRUE(form.isVisible());
}

TEST(Form1Window, AClickOnTheCaseOpensTheDeviceAndLightsTheScreen) {
    Window w;
    w.openCase();
    EXPECT_EQ(w.form->size(), QSize(766, 416));
    // The front of the case is an item of its own that is hidden on opening, while the window
    // grows from 386 to 766 wide at the same height.
    EXPECT_FALSE(w.screen().visible(Item::Im_Front));
    EXPECT_TRUE(w.screen().visible(Item::Im_Man21));
    EXPECT_EQ(w.screen().digits(), "1200");
}

TEST(Form1Window, DraggingWithTheLeftButtonMovesTheWindowAndTheRightButtonDoesNot) {
    Window w;
    w.openCase();
    // In the window's own coordinates. An x of 400 lies beyond the closed case's 386, so this
    // point exists only once the device is open.
    const QPoint start(400, 20);
    QTest::mousePress(w.form.get(), Qt::LeftButton, {}, start);
    QTest::mouseMove(w.form.get(), start + QPoint(25, 15));
    QTest::mouseRelease(w.form.get(), Qt::LeftButton, {}, start + QPoint(25, 15));
    // The window follows the pointer's 25, 15 from its place at 40, 30.
    EXPECT_EQ(w.form->pos(), QPoint(65, 45));
    // dragX() keeps the x of the press and does not follow the move.
    EXPECT_EQ(w.form->deviceWindow().dragX(), 400);

    QTest::mousePress(w.form.get(), Qt::RightButton, {}, QPoint(300, 12));
    EXPECT_EQ(w.form->deviceWindow().dragX(), 300) << "the right button still records the point";
    // Built by hand because QTest::mouseMove() takes no button, and this move has to say that the
    // right one is held.
    QMouseEvent move(QEvent::MouseMove, QPointF(340, 40), w.form->mapToGlobal(QPointF(340, 40)), Qt::NoButton,
                     Qt::RightButton, {});
    QApplication::sendEvent(w.form.get(), &move);
    QTest::mouseRelease(w.form.get(), Qt::RightButton, {}, QPoint(340, 40));
    // Still where the left drag put it. Had the right button dragged, it would have gone on by 40,
    // 28.
    EXPECT_EQ(w.form->pos(), QPoint(65, 45));
}

TEST(Form1Window, ButtonsShowTheirPressedLookOnlyForTheLeftButton) {
    Window w;
    w.openCase();
    QTest::mousePress(w.form.get(), Qt::LeftButton, {}, centreOf(Item::Puls_GameB));
    // The pressed look is made by hiding the item, and the release brings it back.
    EXPECT_FALSE(w.screen().visible(Item::Puls_GameB));
    QTest::mouseRelease(w.form.get(), Qt::LeftButton, {}, centreOf(Item::Puls_GameB));
    EXPECT_TRUE(w.screen().visible(Item::Puls_GameB));
    QTest::mousePress(w.form.get(), Qt::RightButton, {}, centreOf(Item::Puls_Time));
    EXPECT_TRUE(w.screen().visible(Item::Puls_Time));
    QTest::mouseRelease(w.form.get(), Qt::RightButton, {}, centreOf(Item::Puls_Time));
}

TEST(Form1Window, TheArrowKeysShowThePressedLookOfTheirButtons) {
    Window w;
    w.openCase();
    QTest::keyPress(w.form.get(), Qt::Key_Left);
    EXPECT_FALSE(w.screen().visible(Item::Puls_Left));
    QTest::keyRelease(w.form.get(), Qt::Key_Left);
    // The release of a key is held back for a while in case it belongs to a repeat, so the button
    // comes up only after that time.
    QTest::qWait(drivers::KeyRepeatFilter::kHoldBackMs * 4);
    EXPECT_TRUE(w.screen().visible(Item::Puls_Left));
}

TEST(Form1Window, PaintsEachVisibleItemsPictureAndNothingOfHiddenOnes) {
    Window w;
    w.openCase();
    // The pictures are dereferenced below, so missing artwork has to end the test here.
    ASSERT_TRUE(w.pictures.forItem(Item::Im_SchermoL)) << "artwork missing";
    // Opaque segment lit: its own picture, grey and ink, covers the screen.
    const auto& boat = lcd::info(Item::Im_Boat1).rect;
    EXPECT_TRUE(showsPicture(w.form->grab().toImage(), boat, w.pictures.forItem(Item::Im_Boat1)->toImage(),
                             {boat.left, boat.top}));
    // After a Game A press the screen is clear: the blank screen picture shows through.
    QTest::mousePress(w.form.get(), Qt::LeftButton, {}, centreOf(Item::Puls_GameA));
    // The same boat rectangle is checked again, now against the blank screen's picture. That
    // picture has its own top left corner, so this is passed as its origin.
    const auto& scr = lcd::info(Item::Im_SchermoL).rect;
    EXPECT_TRUE(showsPicture(w.form->grab().toImage(), boat, w.pictures.forItem(Item::Im_SchermoL)->toImage(),
                             {scr.left, scr.top}));
    // Released only after the grab, so the picture is checked as the press leaves it.
    QTest::mouseRelease(w.form.get(), Qt::LeftButton, {}, centreOf(Item::Puls_GameA));
}

TEST(Form1Window, ABlankDigitSlotDrawsNothingAlthoughVisible) {
    Window w;
    w.openCase();
    QTest::mousePress(w.form.get(), Qt::LeftButton, {}, centreOf(Item::Puls_GameA));  // clear, shows 0
    // The slot counts as visible although the 0 puts no digit there, so visible() alone cannot
    // tell whether something is drawn.
    EXPECT_TRUE(w.screen().visible(Item::Im_NumPos2));
    const auto& scr = lcd::info(Item::Im_SchermoL).rect;
    EXPECT_TRUE(showsPicture(w.form->grab().toImage(), lcd::info(Item::Im_NumPos2).rect,
                             w.pictures.forItem(Item::Im_SchermoL)->toImage(), {scr.left, scr.top}));
    QTest::mouseRelease(w.form.get(), Qt::LeftButton, {}, centreOf(Item::Puls_GameA));
}

TEST(Form1Window, LosingTheKeyboardPausesARunningGameOnlyWhenSetTo) {
    for (bool setting : {false, true}) {
        // A new window for each setting, so that no game or pause is carried over from the first
        // pass.
        Window w;
        w.form->setPauseOnFocusLoss(setting);
        // Shows the form, which has to be active before it can lose the keyboard.
        w.form->centreOnScreen();
        w.form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
        w.openCase();
        w.click(Item::Puls_GameB);
        // Any other window taking the keyboard will do. It is destroyed at the end of the pass,
        // before the form.
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        // The expected value is the setting itself: false has to leave the game running, true has
        // to pause it.
        EXPECT_EQ(w.form->deviceWindow().gamePaused(), setting) << setting;
    }
}
