// SPDX-License-Identifier: GPL-3.0-or-later
// The device window zoomed and in full screen: the keys and the wheel, the
// window's size and centre, and the mouse finding the same items as at 100 %.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "lcd/tables.h"
#include "opened_device.h"

using lcd::Item;
using Device = testing_support::OpenedDevice;

TEST(WindowZoom, CtrlPlusMinusAndZeroStepTheWindowSizeNeverPastTheScreen) {
    Device d;
    ASSERT_EQ(d.form->size(), QSize(766, 416));
    struct Step {
        Qt::Key key;
        int zoom;
        QSize size;
    };
    // Each row starts from the zoom the row before left, so the order matters. A size is 766 x 416
    // times the zoom: 250 % gives 1915 x 1040, while 300 % would be 2298 wide. Plus and Equal both
    // step up, and Minus at 100 % stays there.
    const Step steps[] = {
        {Qt::Key_Plus, 150, {1149, 624}}, {Qt::Key_Equal, 200, {1532, 832}}, {Qt::Key_Plus, 250, {1915, 1040}},
        {Qt::Key_Plus, 250, {1915, 1040}},  // 300 % would not fit 1920 x 1200
        {Qt::Key_Minus, 200, {1532, 832}}, {Qt::Key_0, 100, {766, 416}}, {Qt::Key_Minus, 100, {766, 416}},
    };
    for (const Step& s : steps) {
        d.key(s.key);
        EXPECT_EQ(d.form->zoom(), s.zoom) << s.key;
        EXPECT_EQ(d.form->size(), s.size) << s.key;
    }
    d.key(Qt::Key_Plus, Qt::NoModifier);
    EXPECT_EQ(d.form->zoom(), 100) << "Plus without Ctrl is no zoom key";
}

TEST(WindowZoom, AHeldKeyStepsOnceAndTheWheelStepsPerNotch) {
    Device d;
    d.send(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier);
    // The last argument marks an auto-repeat. The zoom has room up to 250 %, so a repeat that
    // counted would push it past 150.
    for (int i = 0; i < 5; ++i) d.send(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier, true);
    EXPECT_EQ(d.form->zoom(), 150);
    d.send(QEvent::KeyRelease, Qt::Key_Plus, Qt::ControlModifier);

    // Plus is Shift and =: Shift let go first, the key comes up as Equal, and the next press counts.
    for (int expected : {200, 250}) {
        // A held state that waited for Plus itself to come up would never end here: the second
        // pass would stay at 200 instead of reaching 250.
        d.send(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        d.send(QEvent::KeyRelease, Qt::Key_Equal, Qt::ControlModifier);
        EXPECT_EQ(d.form->zoom(), expected);
    }
    d.key(Qt::Key_Minus);
    d.key(Qt::Key_Minus);

    d.wheel(120, Qt::ControlModifier);
    EXPECT_EQ(d.form->zoom(), 200);
    // 120 is one notch. The two halves of 60 have to add up across events, so the step comes with
    // the second one.
    d.wheel(60, Qt::ControlModifier);
    EXPECT_EQ(d.form->zoom(), 200) << "half a notch is no step yet";
    d.wheel(60, Qt::ControlModifier);
    EXPECT_EQ(d.form->zoom(), 250);
    d.wheel(-240, Qt::NoModifier);
    EXPECT_EQ(d.form->zoom(), 250) << "the wheel alone does not zoom";
    // Two notches in one event are two steps, 250 to 200 to 150. The same turn without Ctrl just
    // before must leave nothing behind, or this would go further.
    d.wheel(-240, Qt::ControlModifier);
    EXPECT_EQ(d.form->zoom(), 150);
}

TEST(WindowZoom, TheDeviceKeepsItsCentre) {
    Device d;
    d.form->moveTo(300, 200);
    const QPoint centre = d.form->geometry().center();
    d.key(Qt::Key_Plus);
    // At 150 % the window grows to 1149 x 624 and still fits around this centre, so no screen edge
    // shifts it. Halving odd sizes to whole pixels may cost a pixel on each axis, hence the 2.
    EXPECT_LE((d.form->geometry().center() - centre).manhattanLength(), 2);
    d.key(Qt::Key_0);
    EXPECT_LE((d.form->geometry().center() - centre).manhattanLength(), 2);
}

TEST(WindowZoom, AZoomKeepsTheDeviceWhollyOnTheScreenAndTheNextStartFindsItThere) {
    struct Case {
        const char* what;
        int zoom;
        QPoint place;  // in pixels, at the zoom
        std::vector<Qt::Key> keys;
        QPoint expected;
    };
    // At each step the centre is kept first, then the window is pushed onto the screen. First row:
    // centre x 1533 puts the 150 % left edge at about 958, pushed back to 1920 - 1149 = 771; the
    // next step ends at 1920 - 1532 = 388. The top needs no push: 508 - 416 = 92.
    const Case cases[] = {
        {"grown twice by the right edge", 100, {1150, 300}, {Qt::Key_Plus, Qt::Key_Plus}, {388, 92}},
        {"Ctrl+0 from 200 % by the right edge", 200, {1150, 300}, {Qt::Key_0}, {1154, 508}},
        {"Ctrl+0 from 200 % partly below the screen", 200, {100, 1000}, {Qt::Key_0}, {483, 784}},
        {"Ctrl+Minus from 200 % partly above and left", 200, {-600, -300}, {Qt::Key_Minus}, {0, 0}},
    };
    for (const Case& c : cases) {
        Device d;
        d.form->setZoom(c.zoom);
        // moveTo takes units of the 100 % window and pos gives pixels, so the place is divided by
        // the zoom: 1150 at 200 % is passed as 575.
        d.form->moveTo(c.place.x() * 100 / c.zoom, c.place.y() * 100 / c.zoom);
        ASSERT_EQ(d.form->pos(), c.place) << c.what;
        std::vector<QPoint> told;
        d.form->onMovedByUser = [&](const QPoint& place) { told.push_back(place); };
        for (Qt::Key key : c.keys) d.key(key);
        EXPECT_EQ(d.form->pos(), c.expected) << c.what;
        EXPECT_TRUE(QRect(0, 0, 1920, 1200).contains(d.form->geometry())) << c.what;
        ASSERT_EQ(told.size(), c.keys.size()) << c.what;
        EXPECT_EQ(told.back(), c.expected) << c.what << ": the place kept is where the window went";
    }
}

TEST(WindowZoom, ARememberedPlaceIsPulledWhollyOntoTheScreenForTheOpenedDevice) {
    struct Case {
        const char* what;
        QPoint remembered;
        QPoint expected;
    };
    // The places are pixels at 200 %, where the opened device is 1532 x 832 and the closed case
    // 772 wide. A left of 1100 would hold the closed case (right edge 1872) but not the opened one
    // (2632), so it goes to 1920 - 1532 = 388.
    const Case cases[] = {
        {"whole on the screen", {100, 50}, {100, 50}},
        {"past the right and the bottom edge", {800, 500}, {388, 368}},
        {"the closed case whole, the opened device not", {1100, 0}, {388, 0}},
        {"on no screen any more: centred", {3000, 0}, {194, 184}},
    };
    for (const Case& c : cases) {
        testing_support::Form1Rig rig;
        rig.form->setZoom(200);
        rig.form->setRememberedPlace(c.remembered);
        rig.form->centreOnScreen();
        EXPECT_EQ(rig.form->pos(), c.expected) << c.what;
        QTest::mouseClick(rig.form.get(), Qt::LeftButton, {}, QPoint(386, 416));  // the closed case opens
        EXPECT_TRUE(QRect(0, 0, 1920, 1200).contains(rig.form->geometry())) << c.what;
    }
}

TEST(WindowZoom, ClicksHitTheirItemsAndDragsMoveByTheMouseAt150And200) {
    for (int zoom : {150, 200}) {
        Device d;
        d.form->setZoom(zoom);
        ASSERT_EQ(d.form->zoom(), zoom);
        d.form->moveTo(10, 10);
        const QPoint placed = d.form->pos();
        // The pressed look: the button's released picture goes while held.
        for (Item button : {Item::Puls_Left, Item::Puls_GameA, Item::Puls_Time}) {
            QTest::mousePress(d.form.get(), Qt::LeftButton, {}, d.at(button));
            EXPECT_FALSE(d.screen().visible(button)) << lcd::info(button).name << " at " << zoom;
            QTest::mouseRelease(d.form.get(), Qt::LeftButton, {}, d.at(button));
            EXPECT_TRUE(d.screen().visible(button));
        }
        // A drag by the case's top edge (model 400, 20) moves the window with the mouse.
        const QPoint start = view::logicalRect(d.form->viewGeometry(), {400, 20, 1, 1}).topLeft();
        // 30 by 12 model units in pixels: 45, 18 at 150 % and 60, 24 at 200 %. The window must
        // move by these pixels, while dragX stays 400 although the press at 200 % was at x 800.
        const QPoint by(zoom * 30 / 100, zoom * 12 / 100);
        QTest::mousePress(d.form.get(), Qt::LeftButton, {}, start);
        QTest::mouseMove(d.form.get(), start + by);
        QTest::mouseRelease(d.form.get(), Qt::LeftButton, {}, start + by);
        EXPECT_EQ(d.form->pos(), placed + by) << zoom;
        EXPECT_EQ(d.form->deviceWindow().dragX(), 400) << "the drag is recorded in the model's units";
    }
}

TEST(WindowZoom, PlayCentresTheZoomedWindowOnTheScreen) {
    testing_support::Form1Rig rig;
    rig.form->setZoom(200);
    // Centring by the closed width of 772 would give x 574 instead of 194, and the opened device
    // would then reach to 2106, off the screen.
    rig.form->centreOnScreen();
    // The case is shown closed; the opened width is what is centred.
    EXPECT_EQ(rig.form->pos(), QPoint((1920 - 1532) / 2, (1200 - 832) / 2));
    EXPECT_EQ(rig.form->size(), QSize(772, 832));
}

TEST(WindowZoom, F11FillsTheScreenWithTheDeviceAndEscLeavesFullScreenBeforeItExits) {
    Device d;
    d.form->moveTo(100, 50);
    d.send(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
    d.send(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier, true);
    d.send(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier);
    ASSERT_TRUE(d.form->fullScreen()) << "a held F11 toggles once";
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.form->isFullScreen() && d.form->size() == QSize(1920, 1200); }));
    EXPECT_EQ(d.form->size(), QSize(1920, 1200));
    const view::ViewGeometry v = d.form->viewGeometry();
    // The width is the tighter side: 1920 / 766 is about 2.51, 1200 / 416 about 2.88. The device
    // is then about 1043 high, with equal bars above and below.
    EXPECT_NEAR(v.scale, 1920.0 / 766, 1e-9);
    EXPECT_NEAR(view::deviceRect(v, {0, 0, 766, 416}).center().y(), 600, 1) << "centred";

    QTest::mousePress(d.form.get(), Qt::LeftButton, {}, d.at(Item::Puls_GameB));
    EXPECT_FALSE(d.screen().visible(Item::Puls_GameB));
    QTest::mouseRelease(d.form.get(), Qt::LeftButton, {}, d.at(Item::Puls_GameB));
    d.key(Qt::Key_Plus);
    EXPECT_EQ(d.form->zoom(), 100) << "no zoom in full screen";

    bool exited = false;
    // The connection ends with guard, which is destroyed before exited, so the lambda cannot write
    // to a dead variable when the application quits later.
    QObject guard;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &guard, [&] { exited = true; });
    // Through the shortcut map, as the menu's keys come.
    QTest::keyClick(d.form.get(), Qt::Key_Escape);
    EXPECT_FALSE(d.form->fullScreen());
    EXPECT_TRUE(d.form->isVisible());
    EXPECT_EQ(d.form->size(), QSize(766, 416));
    EXPECT_EQ(d.form->pos(), QPoint(100, 50)) << "back where it was";
    EXPECT_FALSE(exited);
}
