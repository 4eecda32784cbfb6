// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/device_menu.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

#include "app/about_form.h"
#include "app/form1.h"
#include "lcd/catalogue.h"
#include "support/form1_rig.h"
#include "support/recording_opener.h"

using lcd::Item;
using testing_support::centreOf;
using testing_support::RecordingOpener;
using testing_support::ScratchCurrentDir;

namespace {

// The three windows and the menu as the program wires them, with the side
// files in a scratch current directory.
struct Program : testing_support::Form1Rig {
    // Members are destroyed in reverse order, so the menu goes first, then the author window, the
    // opener and this directory, and the rig's form last of all.
    ScratchCurrentDir dir;
    RecordingOpener opener;
    std::unique_ptr<app::AboutForm> about;
    std::unique_ptr<app::DeviceMenu> menu;

    Program() {
        // The form stays hidden until this call, and a hidden window could not become active in
        // activateDevice() below.
        form->centreOnScreen();  // PLAY
        // A fixed place, as the centre found above depends on the size of the screen.
        form->moveTo(40, 30);
        about = std::make_unique<app::AboutForm>(QPixmap());
        menu = std::make_unique<app::DeviceMenu>(*form, *about, opener);
        // The handler keeps a pointer to this Program, so the object has to stay where it was
        // built.
        form->onContextMenu = [this](const QPoint& p) { menu->popup(p); };
        activateDevice();
    }
    void activateDevice() {
        form->activateWindow();
        // A failure here is recorded and the test goes on. The wait matters because the window
        // system activates a window some time after the request, and the menu's shortcuts run only
        // while the device window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void key(Qt::Key k) { QTest::keyClick(form.get(), k); }
    std::string inDir(const std::string& name) const { return dir.path() + "/" + name; }
    int shownAuthorWindows() const {
        int n = 0;
        // Goes through all top-level widgets instead of asking about, so a second author window
        // made by mistake is counted too. Each comparison adds 0 or 1.
        for (QWidget* w : QApplication::topLevelWidgets()) n += w->objectName() == "AboutForm" && w->isVisible();
        return n;
    }
};

}  // namespace

TEST(DeviceMenu, ItemsInOrderWithTheirCaptionsShortcutsAndAboutAsTheBoldDefault) {
    Program p;
    struct Expected {
        const char* name;
        const char* caption;  // nullptr for a separator
        QKeySequence shortcut;
    };
    const Expected items[] = {
        {"PM_1About", "About...", QKeySequence(Qt::Key_F1)},
        {"PM_2N1", nullptr, {}},
        {"PM_3Readme", "View 'Readme.txt'", QKeySequence(Qt::Key_F2)},
        {"PM_4Whatsnew", "View 'Whatsnew.txt'", QKeySequence(Qt::Key_F3)},
        {"PM_5N2", nullptr, {}},
        {"PM_6Instruct", "Open 'Manual.exe'", QKeySequence(Qt::Key_F4)},
        {"PM_7N3", nullptr, {}},
        {"PM_8Exit", "E&xit", QKeySequence(Qt::Key_Escape)},
    };
    const auto actions = p.menu->PM_Menu->actions();
    // The loop below indexes actions by the table's positions, so a shorter menu has to end the
    // test here.
    ASSERT_EQ(actions.size(), std::size(items));
    for (std::size_t i = 0; i < std::size(items); ++i) {
        SCOPED_TRACE(items[i].name);
        const QAction* a = actions[static_cast<int>(i)];
        EXPECT_EQ(a->objectName(), items[i].name);
        EXPECT_EQ(a->isSeparator(), items[i].caption == nullptr);
        // A separator has no caption or shortcut to compare.
        if (!items[i].caption) continue;
        // text() keeps the mnemonic mark, so the last item has to read E&xit with its ampersand.
        EXPECT_EQ(a->text(), items[i].caption);
        EXPECT_EQ(a->shortcut(), items[i].shortcut);
        // Qt can leave shortcuts out of context menus depending on the platform, so having a
        // shortcut does not yet mean that it is shown.
        EXPECT_TRUE(a->isShortcutVisibleInContextMenu());
    }
    EXPECT_EQ(p.menu->PM_Menu->defaultAction(), p.menu->PM_1About);
}

TEST(DeviceMenu, ARightClickOnTheDeviceOpensTheMenuAndItsItemsRunTheirCommands) {
    Program p;
    p.dir.write("readme.txt", "text");
    QTest::mouseClick(p.form.get(), Qt::RightButton, {}, QPoint(200, 200));
    QMenu& menu = *p.menu->PM_Menu;
    // The menu's position and the geometry of its items are used below, so the test waits until
    // the window system has put it up.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_EQ(menu.pos(), p.form->mapToGlobal(QPoint(200, 200)));

    // actionGeometry() is in the menu's own coordinates, as mouseClick() expects. The one click
    // has to close the menu and run the item.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(p.menu->PM_3Readme).center());
    EXPECT_FALSE(menu.isVisible());
    // The path is spelled as the file is on disk, readme.txt, although the caption says
    // Readme.txt.
    EXPECT_EQ(p.opener.calls, std::vector<std::string>{"open file://" + p.inDir("readme.txt")});
}

TEST(DeviceMenu, FunctionKeysOnTheDeviceWindowOpenTheSideFiles) {
    Program p;
    p.dir.write("readme.txt", "text");
    p.dir.write("whatsnew.txt", "text");
    p.dir.write("Manual.EXE", "#!/bin/sh\n", true);
    p.key(Qt::Key_F2);
    p.key(Qt::Key_F3);
    p.key(Qt::Key_F4);
    // The whole list is compared, so the order and the number of calls count. The two texts are
    // opened as file URLs, while the manual is started as a program with the scratch directory as
    // its working directory.
    EXPECT_EQ(p.opener.calls, (std::vector<std::string>{"open file://" + p.inDir("readme.txt"),
                                                        "open file://" + p.inDir("whatsnew.txt"),
                                                        "start " + p.inDir("Manual.EXE") + " in " + p.dir.path()}));
}

TEST(DeviceMenu, WhereNoProgramOpensTextTheSideFileIsShownInAWindowOfOursOneEachClosedByEsc) {
    Program p;
    // The opener still records a call that fails, which is how the test sees below that it was
    // tried before our own window came up.
    p.opener.openFails = true;
    // Windows line ends and a Windows code page letter (0xE9, e acute), as the game's files may have.
    p.dir.write("readme.txt", "Kestrune\r\nCaf\xe9 rules\r\n");
    // UTF-8 this time: 0xC3 0xA9 is one e acute. The readme's lone 0xE9 before a space is not
    // valid UTF-8, so reading both files with one fixed encoding would spoil one of them.
    p.dir.write("whatsnew.txt", "Version 2 \xc3\xa9t\xc3\xa9\n");
    // Looks again at every call and keeps what is visible at that moment, keyed by the window
    // title, which is the file's name.
    const auto shown = [] {
        std::map<QString, QPlainTextEdit*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "TextWindow" && w->isVisible()) windows[w->windowTitle()] = dynamic_cast<QPlainTextEdit*>(w);
        return windows;
    };
    p.key(Qt::Key_F2);
    EXPECT_EQ(p.opener.calls, std::vector<std::string>{"open file://" + p.inDir("readme.txt")}) << "tried first";
    auto windows = shown();
    ASSERT_EQ(windows.size(), 1u);
    QPlainTextEdit* readme = windows.at("readme.txt");
    // The file's CR LF pairs come out as single line feeds, and the last line end is kept.
    EXPECT_EQ(readme->toPlainText(), QString::fromUtf8("Kestrune\nCaf\u00e9 rules\n"));
    EXPECT_TRUE(readme->isReadOnly());
    EXPECT_GE(readme->width(), 400);
    EXPECT_GE(readme->height(), 300);
    ASSERT_TRUE(QTest::qWaitForWindowActive(readme));

    // The readme's window has the keyboard now, and the shortcuts need the device window to be
    // active.
    p.activateDevice();
    p.key(Qt::Key_F2);
    p.key(Qt::Key_F3);
    windows = shown();
    EXPECT_EQ(windows.size(), 2u) << "the readme's window is reused";
    EXPECT_EQ(windows.at("readme.txt"), readme);
    // at() throws for a title that is not in the map, so its presence is settled first.
    ASSERT_TRUE(windows.count("whatsnew.txt"));
    EXPECT_EQ(windows.at("whatsnew.txt")->toPlainText(), QString::fromUtf8("Version 2 \u00e9t\u00e9\n"));

    // Esc closes the text window, not the program.
    QPointer<QPlainTextEdit> whatsnew = windows.at("whatsnew.txt");
    whatsnew->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(whatsnew));
    QTest::keyClick(whatsnew, Qt::Key_Escape);
    // The QPointer turns null once the widget is deleted, which may be after the key click
    // returns, so the condition is polled while events are handled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !whatsnew; })) << "closed and gone";
    EXPECT_TRUE(p.form->isVisible());
    EXPECT_EQ(shown().size(), 1u);
}

TEST(DeviceMenu, OurWindowsOpenOverTheDeviceAndEscInThemGivesTheDeviceTheKeyboardBack) {
    Program p;
    p.opener.openFails = true;
    p.dir.write("readme.txt", "text");
    // A known place makes the expected corner computable: the closed case has its centre at 200 +
    // 193, 100 + 208, that is 393, 308. A corner at 73, 68 lies 320 and 240 before that, half of a
    // 640 x 480 frame.
    p.form->moveTo(200, 100);
    p.key(Qt::Key_F2);
    QWidget* readme = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "TextWindow" && w->isVisible()) readme = w;
    ASSERT_TRUE(readme && QTest::qWaitForWindowActive(readme));
    // Centred over the closed case at 200, 100 (386 x 416).
    EXPECT_EQ(readme->frameGeometry().topLeft(), QPoint(73, 68));
    QTest::keyClick(readme, Qt::Key_Escape);
    // The test does not call activateDevice() here: closing the window has to hand the keyboard
    // back by itself. The F1 below depends on it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(p.form.get())) << "after the readme";

    p.key(Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.about.get()));
    QTest::keyClick(p.about.get(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitForWindowActive(p.form.get())) << "after the author window";
}

TEST(DeviceMenu, AHeldShortcutKeyRunsItsCommandOnce) {
    Program p;
    p.dir.write("Manual.EXE", "#!/bin/sh\n", true);
    QTest::keyPress(p.form.get(), Qt::Key_F4);
    // Repeats flagged as such, then as X11 may give them: unflagged release/press pairs.
    for (int i = 0; i < 10; ++i) QTest::simulateEvent(p.form.get(), true, Qt::Key_F4, Qt::NoModifier, QString(), true);
    // No event loop time passes between a release and the next press, so such a pair has to count
    // as the key still being held.
    for (int i = 0; i < 10; ++i) {
        QTest::keyRelease(p.form.get(), Qt::Key_F4);
        QTest::keyPress(p.form.get(), Qt::Key_F4);
    }
    QTest::keyRelease(p.form.get(), Qt::Key_F4);
    // Runs the event loop so that the last release is taken as a real one, and a late second
    // command would show before the count.
    QTest::qWait(50);
    EXPECT_EQ(p.opener.calls.size(), 1u);
    // This adds a call that brings the running manual forward, not a second start, as the next
    // test spells out. Only the number of calls is compared here.
    p.key(Qt::Key_F4);  // the next press runs it again
    EXPECT_EQ(p.opener.calls.size(), 2u);
}

TEST(DeviceMenu, F4WhileTheManualStartedHereRunsBringsItForwardAndStartsAnotherOnlyOnceItEnded) {
    Program p;
    p.dir.write("Manual.EXE", "#!/bin/sh\n", true);
    const std::string start = "start " + p.inDir("Manual.EXE") + " in " + p.dir.path();
    // Each a press of its own, after the last one's release.
    const auto f4 = [&p] {
        p.key(Qt::Key_F4);
        // Waits well past the time a release is held back. Without it the next press would look
        // like a repeat of this one and run nothing.
        QTest::qWait(drivers::KeyRepeatFilter::kHoldBackMs * 3);
    };
    f4();
    f4();
    // Goes straight to the action without the keyboard, so the menu item follows the same rule as
    // the key.
    p.menu->PM_6Instruct->trigger();
    EXPECT_EQ(p.opener.calls, (std::vector<std::string>{start, "forward 1", "forward 1"}));
    p.opener.calls.clear();
    p.opener.running.clear();  // its user closed it
    f4();
    f4();
    // The new start is number 2: clearing the two lists does not set the opener's numbering back.
    EXPECT_EQ(p.opener.calls, (std::vector<std::string>{start, "forward 2"}));
}

TEST(DeviceMenu, MissingSideFilesChangeNothingInTheProgram) {
    Program p;
    // Opens the case, so that the dump compared below is that of a lit screen.
    QTest::mouseClick(p.form.get(), Qt::LeftButton, {}, centreOf(Item::Im_Front));
    const std::string before = p.form->deviceWindow().screen().dump();
    p.key(Qt::Key_F2);
    p.key(Qt::Key_F3);
    p.key(Qt::Key_F4);
    EXPECT_TRUE(p.opener.calls.empty());
    EXPECT_TRUE(p.errors.texts.empty());
    EXPECT_EQ(p.form->deviceWindow().screen().dump(), before);
    EXPECT_EQ(p.shownAuthorWindows(), 0);
}

TEST(DeviceMenu, F1TwiceShowsOneAuthorWindowWhichIsReusedAfterClosing) {
    Program p;
    EXPECT_FALSE(p.about->isVisible()) << "made hidden at start-up";
    p.key(Qt::Key_F1);
    EXPECT_TRUE(p.about->isVisible());
    // Not modal, so the device can still be used while the author window is up.
    EXPECT_FALSE(p.about->isModal());
    EXPECT_TRUE(QTest::qWaitForWindowActive(p.about.get())) << "brought forward";
    p.activateDevice();
    p.key(Qt::Key_F1);
    EXPECT_EQ(p.shownAuthorWindows(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(p.about.get()));

    // The unique_ptr owns the window, so a close that deleted it would leave about dangling. The
    // QPointer would notice that and stop the test before about is used again.
    QPointer<app::AboutForm> same = p.about.get();
    EXPECT_TRUE(p.about->close());
    ASSERT_TRUE(same) << "closing only hides it";
    EXPECT_FALSE(p.about->isVisible());
    p.activateDevice();
    p.key(Qt::Key_F1);
    EXPECT_EQ(p.shownAuthorWindows(), 1);
    EXPECT_TRUE(p.about->isVisible());
}

TEST(DeviceMenu, TheKeysDoNothingWhileAnotherWindowIsActive) {
    Program p;
    // The file is there to be opened, so an empty call list below means that F2 did not reach the
    // menu.
    p.dir.write("readme.txt", "text");
    p.menu->PM_1AboutClick();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.about.get()));
    QTest::keyClick(p.about.get(), Qt::Key_F2);
    EXPECT_TRUE(p.opener.calls.empty());
    EXPECT_TRUE(p.about->isVisible());
    // Esc there is the author window's own: it closes that window, and the
    // menu's Exit does not run.
    QTimer::singleShot(0, [&] { QTest::keyClick(p.about.get(), Qt::Key_Escape); });
    QTimer::singleShot(200, [&] { QCoreApplication::exit(7); });
    // exec() returns the code given to exit(). The menu's Exit ends the loop with 0, so 7 shows
    // that the timer ended it.
    EXPECT_EQ(QApplication::exec(), 7) << "Esc ended the program";
    EXPECT_FALSE(p.about->isVisible());
}

TEST(DeviceMenu, EscEndsTheEventLoopAtOnceDuringAGameAndStoresNoScore) {
    Program p;
    p.store.values["hiscorea"] = 0;
    QTest::mouseClick(p.form.get(), Qt::LeftButton, {}, centreOf(Item::Im_Front));
    QTest::mouseClick(p.form.get(), Qt::LeftButton, {}, centreOf(Item::Puls_GameA));
    // Without a running game the rest would prove nothing about leaving in the middle of one.
    ASSERT_TRUE(p.form->deviceWindow().device().state.GameRunning);

    bool pressed = false;
    // exit() has no effect before the loop runs, so the key is pressed from a timer that fires
    // inside exec().
    QTimer::singleShot(0, [&] {
        pressed = true;
        p.key(Qt::Key_Escape);
    });
    // Ends the loop with another code should the key not end it.
    QTimer fallback;
    // A local timer dies with the test. A static single shot of 5 seconds would stay pending and
    // could end the event loop of a later test.
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    fallback.start(5000);
    const int result = QApplication::exec();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(p.store.writes.empty());
}
