// SPDX-License-Identifier: GPL-3.0-or-later
// The device menu's Options: added below the items the menu always had, each
// choice applied to the device or its window and kept in the settings file,
// each item showing the state as it is when the menu opens.
#include "app/options_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QLabel>
#include <QTableWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>
#include <QWindow>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/about_form.h"
#include "app/device_menu.h"
#include "app/keys_window.h"
#include "app/kept_options.h"
#include "app/window_keys.h"
#include "drivers/gamepad.h"
#include "drivers/key_names.h"
#include "frontend/settings.h"
#include "frontend/settings_file.h"
#include "frontend/window_texts.h"
#include "lcd/catalogue.h"
#include "support/form1_rig.h"
#include "support/recording_opener.h"

using testing_support::centreOf;

namespace {

// Joins a device form, its menu, the Options submenu and a settings file in a temporary folder,
// wired as in the program, so a test can trigger an item and then look at both the device and the
// file. A choice changes the form, whose linked settings write the change to the file; key changes
// go through the rebinding instead. Members are built in the order they are declared and later
// ones use earlier ones, so that order must stay. Items take their state when the menu is about to
// show, so tests call open() after a change made elsewhere.
struct Options : testing_support::Form1Rig {
    QTemporaryDir folder;
    std::filesystem::path file = folder.filePath("Kestrune.conf").toStdString();
    frontend::SettingsFile settings{file, [](const std::string&) {}};
    frontend::Rebinding rebinding{app::windowTranslators(), settings.ini()};
    testing_support::RecordingOpener opener;
    app::AboutForm about{QPixmap()};
    app::DeviceMenu deviceMenu{*form, about, opener};
    frontend::KeptSettings linkedSettings{[this](const frontend::Setting& s, const std::string& v) { settings.write(s, v); }};
    // The value is of no interest: the member exists so that its initialiser runs at this point,
    // after linkedSettings is built and before the OptionsMenu that takes it.
    const bool linked = linkAsTheProgramDoes();
    // As the program uses and keeps what Keys... changed.
    app::OptionsMenu options{*form, rebinding,
                             [this] {
                                 // Each change is written as its own entry, so entries the player
                                 // did not touch are left alone in the file.
                                 for (const auto& change : rebinding.takeChanges())
                                     settings.write(change.group, change.name, change.value);
                                 // Hands the new bindings to the form, so a changed key works at
                                 // once and not only at the next start.
                                 form->setBindings(rebinding.bindings());
                             },
                             QString::fromStdString(file.string()), linkedSettings};

    Options() {
        form->centreOnScreen();
        deviceMenu.addOptions(options.menu());
    }
    bool linkAsTheProgramDoes() {
        app::linkOptions(linkedSettings, *form);
        linkedSettings.start(frontend::Settings{});
        return true;
    }
    // The name is the action's object name, not its text, and it must exist, because the result is
    // dereferenced unchecked.
    QAction& item(const char* name) { return *options.menu().findChild<QAction*>(name); }
    // The items as the menu shows them on opening.
    void open() { emit options.menu().aboutToShow(); }
    QAction& step(QMenu& menu, int value) {
        // An action without data reads as 0, so the value alone could match a plain command such
        // as Zoom in; the steps are told apart by being checkable.
        for (QAction* a : menu.actions())
            if (a->data().toInt() == value && a->isCheckable()) return *a;
        throw std::runtime_error("no such step");
    }
    QMenu& submenu(const char* name) { return *options.menu().findChild<QMenu*>(name); }
    app::KeysWindow& keysWindow() {
        item("Keys").trigger();
        // The menu item hands back no window, so it is looked for among the top-level ones. Hidden
        // windows are passed over.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* keys = dynamic_cast<app::KeysWindow*>(w); keys && keys->isVisible()) return *keys;
        throw std::runtime_error("no Keys window");
    }
    static int rowOf(QTableWidget* table, const QString& name) {
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text() == name) return r;
        return -1;
    }
    // Gives the texts of all columns, or an empty list when no row has that name, which lets a
    // test check that an action is not listed.
    static QStringList row(QTableWidget* table, const QString& name) {
        QStringList cells;
        if (const int r = rowOf(table, name); r >= 0)
            for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
        return cells;
    }
    std::string kept(const char* group, const char* name) {
        // Reads the file anew on each call, so the answer is what was really written and not what
        // the program remembers. A missing entry gives "none", while an entry with the items P and
        // Pause gives "P, Pause".
        const auto items = frontend::IniText(store_text()).items(group, name);
        if (!items) return "none";
        std::string list;
        for (const std::string& item : *items) list += (list.empty() ? "" : ", ") + item;
        return list;
    }
    std::string store_text() {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST(OptionsMenu, IsOneItemAfterASeparatorBelowTheItemsTheMenuAlwaysHad) {
    Options o;
    const QList<QAction*> actions = o.deviceMenu.PM_Menu->actions();
    // Eight items at 0 to 7 with Exit last, then the separator at 8 and Options at 9.
    ASSERT_EQ(actions.size(), 10);
    EXPECT_EQ(actions[7], o.deviceMenu.PM_8Exit);
    EXPECT_TRUE(actions[8]->isSeparator());
    EXPECT_EQ(actions[9]->text(), "Options");
    EXPECT_EQ(actions[9]->menu(), &o.options.menu());
    EXPECT_TRUE(actions[9]->shortcut().isEmpty()) << "no key of its own to take";
}

TEST(OptionsMenu, EachChoiceWorksTheDeviceAndIsKeptInTheSettingsFile) {
    Options o;
    o.open();
    o.step(o.submenu("Volume"), 25).trigger();
    EXPECT_EQ(o.form->deviceWindow().volume(), 25);
    EXPECT_EQ(o.kept("Sound", "Volume"), "25");
    o.item("Mute").trigger();
    EXPECT_TRUE(o.form->deviceWindow().muted());
    EXPECT_EQ(o.kept("Sound", "Muted"), "true");
    // This goes to the form and not through the menu. The device was muted just above, so the key
    // turns the sound on again and the file must follow.
    QTest::keyClick(o.form.get(), Qt::Key_M);
    EXPECT_EQ(o.kept("Sound", "Muted"), "false") << "the key's change is kept too";
    o.item("OnFocusLoss").trigger();
    EXPECT_TRUE(o.form->pauseOnFocusLoss());
    EXPECT_EQ(o.kept("Pause", "OnFocusLoss"), "true");
    o.item("AlwaysOnTop").trigger();
    // The flag is read from the native window, because the widget's own flags could change without
    // the shown window following. QWidget::setWindowFlags would hide the widget, which the next
    // check rules out.
    EXPECT_TRUE(o.form->windowHandle()->flags() & Qt::WindowStaysOnTopHint) << "the shown window is told";
    EXPECT_TRUE(o.form->isVisible()) << "not made anew, hidden";
    EXPECT_EQ(o.kept("View", "AlwaysOnTop"), "true");
    o.item("FullScreen").trigger();
    EXPECT_TRUE(o.form->fullScreen());
    EXPECT_EQ(o.kept("View", "FullScreen"), "true");
    // Leaving full screen writes "false" over the entry; it does not remove it.
    o.item("FullScreen").trigger();
    EXPECT_EQ(o.kept("View", "FullScreen"), "false");
}

TEST(OptionsMenu, ItemsShowTheStateWhenTheMenuOpensAndPauseOnlyInAGame) {
    Options o;
    o.open();
    const int largest = o.form->largestZoom();  // the test screen is small
    for (int step : frontend::kZoomSteps) {
        // The form starts at 100 %, so that step alone is checked. The steps that can be chosen
        // depend on the screen, so the limit is asked of the form and not written here as a
        // number.
        EXPECT_EQ(o.step(o.submenu("Zoom"), step).isChecked(), step == 100) << step;
        EXPECT_EQ(o.step(o.submenu("Zoom"), step).isEnabled(), step <= largest) << "past the screen: " << step;
    }
    EXPECT_FALSE(o.item("Pause").isEnabled()) << "only a running game pauses";
    // A menu shows what follows the tab in its shortcut column, so the keys are part of the text
    // and no shortcut is set for them. Both keys of Pause are named.
    EXPECT_EQ(o.item("Mute").text(), "Mute\tM");
    EXPECT_EQ(o.item("Pause").text(), "Pause\tP, Pause");

    // These two clicks on the device bring it into a running game, without which Pause stays
    // greyed. The menu must be opened again afterwards, because its items still show the state
    // from before.
    QTest::mouseClick(o.form.get(), Qt::LeftButton, {}, centreOf(lcd::Item::Im_Front));
    QTest::mouseClick(o.form.get(), Qt::LeftButton, {}, centreOf(lcd::Item::Puls_GameB));
    o.open();
    ASSERT_TRUE(o.item("Pause").isEnabled());
    o.item("Pause").trigger();
    EXPECT_TRUE(o.form->deviceWindow().gamePaused());
    EXPECT_EQ(o.form->stateMarks().paused, "PAUSED");
    o.open();
    EXPECT_TRUE(o.item("Pause").isChecked());
    EXPECT_EQ(o.kept("Pause", "Paused"), "none") << "a pause is play, not a setting";

    o.submenu("Zoom").findChild<QAction*>("Fit")->trigger();
    // Fit is not bound to the steps: 104 % lies between them and is the largest whole size the
    // test screen holds.
    EXPECT_EQ(o.form->zoom(), 104) << "as large as the screen holds, not its largest step (" << largest << " %)";
}

TEST(OptionsMenu, TheZoomSubmenuShowsTheZoomKeysAndStepsAsTheyDo) {
    Options o;
    QMenu& zoom = o.submenu("Zoom");
    QAction& in = *zoom.findChild<QAction*>("ZoomIn");
    QAction& out = *zoom.findChild<QAction*>("ZoomOut");
    EXPECT_EQ(in.text(), "Zoom in\tCtrl++");
    EXPECT_EQ(out.text(), "Zoom out\tCtrl+-");
    EXPECT_EQ(o.step(zoom, 100).text(), "100 %\tCtrl+0");
    o.open();
    EXPECT_FALSE(in.isEnabled()) << "no larger step fits the test screen";
    EXPECT_FALSE(out.isEnabled()) << "none is smaller than 100 %";
    // From 103 % the next smaller step is 100 %, so Zoom out goes to that step and does not take
    // off a fixed amount. Only a size above 100 % makes the item available, and only after the
    // menu is opened again.
    o.form->setZoom(103);
    o.open();
    ASSERT_TRUE(out.isEnabled());
    out.trigger();
    EXPECT_EQ(o.form->zoom(), 100);
}

TEST(OptionsMenu, AlwaysOnTopWhereTheDesktopKeepsNoneAboveIsGreyedAndSaysWhy) {
    Options o;
    o.options.alwaysOnTopUnavailable("not here");
    o.open();
    EXPECT_FALSE(o.item("AlwaysOnTop").isEnabled());
    EXPECT_EQ(o.item("AlwaysOnTop").toolTip(), "not here");
    // A QMenu does not show the tool tips of its actions unless told to, so without this the
    // reason would be set but never seen.
    EXPECT_TRUE(o.options.menu().toolTipsVisible());
}

TEST(OptionsMenu, AZoomBetweenStepsChecksNoStep) {
    Options o;
    o.form->setZoom(103);  // as a resize by the border leaves it; the test screen holds 104 %
    ASSERT_EQ(o.form->zoom(), 103);
    o.open();
    // 103 % is close to 100 %, yet that step must not look chosen: only an exact match is checked.
    // Choosing 100 % then really changes the size.
    for (int step : frontend::kZoomSteps) EXPECT_FALSE(o.step(o.submenu("Zoom"), step).isChecked()) << step;
    o.step(o.submenu("Zoom"), 100).trigger();
    o.open();
    EXPECT_TRUE(o.step(o.submenu("Zoom"), 100).isChecked());
}

TEST(OptionsMenu, KeysShowsTheBindingsAndWhereTheyAreKept) {
    Options o;
    app::KeysWindow& keys = o.keysWindow();
    EXPECT_TRUE(keys.screen()->availableGeometry().contains(keys.frameGeometry())) << "over the device, wholly on the screen";
    auto* table = keys.findChild<QTableWidget*>("Bindings");
    // The columns are the action's name, its keys, its pad buttons and what it does.
    EXPECT_EQ(o.row(table, "Pause"), QStringList({"Pause", "P, Pause", "start", "pauses a running game, and resumes it"}));
    EXPECT_EQ(o.row(table, "Screenshot").mid(0, 2), QStringList({"Screenshot", "F12, Print"}));
    EXPECT_TRUE(o.row(table, "About").isEmpty()) << "the menu's own keys are not the player's to bind";
    const QString footer = keys.findChild<QLabel*>("Footer")->text();
    EXPECT_TRUE(footer.contains(QString::fromStdString(o.file.string())));
    EXPECT_TRUE(footer.contains("About F1, Readme F2, Whatsnew F3, Manual F4, Exit Esc")) << footer.toStdString();
}

// Choose Pause, press keys: a taken one is named at once and cannot be
// kept; a free one is kept, works at once, is written under [Keys] alone
// and works at the next start; the defaults come back, and the entry goes.
TEST(OptionsMenu, KeysRebindsAnActionAndRefusesAConflictByName) {
    Options o;
    app::KeysWindow& keys = o.keysWindow();
    auto* table = keys.findChild<QTableWidget*>("Bindings");
    auto* status = keys.findChild<QLabel*>("Status");
    auto* keep = keys.findChild<QPushButton*>("Keep");
    // Change works on the selected row, so the row must be chosen first.
    table->selectRow(o.rowOf(table, "Pause"));
    keys.findChild<QPushButton*>("Change")->click();
    // While a key is awaited, the window takes each key press as the proposed binding. A refused
    // key leaves it waiting, so F1 and F5 follow without another click on Change.
    QTest::keyClick(&keys, Qt::Key_A);
    EXPECT_EQ(status->text(), "Pause: A cannot be kept: A is bound to GameA already. Press another.");
    EXPECT_FALSE(keep->isEnabled());
    QTest::keyClick(&keys, Qt::Key_F1);
    EXPECT_TRUE(status->text().endsWith("F1 is the window's own key. Press another.")) << status->text().toStdString();
    QTest::keyClick(&keys, Qt::Key_F5);
    ASSERT_TRUE(keep->isEnabled());
    keep->click();
    EXPECT_EQ(o.row(table, "Pause")[1], "F5");
    EXPECT_EQ(o.row(table, "Pause")[2], "start") << "the pad's buttons stay";
    // Looks the key up in the form's own bindings, which shows that the change has reached the
    // device. The result is null for a key bound to nothing, as P is once F5 has taken its place.
    const auto works = [&o](int key) { return o.form->bindings().actionOf({frontend::InputSource::Key, key}); };
    EXPECT_EQ(works(Qt::Key_F5)->name, "Pause");
    EXPECT_EQ(works(Qt::Key_P), nullptr);
    EXPECT_EQ(o.kept("Keys", "Pause"), "F5");
    EXPECT_EQ(o.kept("Keys", "Left"), "Left") << "a new file's entries stay as they were";
    {
        // Stands for the next start of the program: a second SettingsFile on the same path, and
        // bindings that begin with the defaults and are then read from the file.
        frontend::SettingsFile next(o.file, [](const std::string&) {});
        frontend::InputBindings atStart(app::windowTranslators());
        frontend::readSettings(next, atStart);
        EXPECT_EQ(atStart.actionOf({frontend::InputSource::Key, Qt::Key_F5})->name, "Pause");
    }
    // A pad button, while one is awaited.
    table->selectRow(o.rowOf(table, "Reset"));
    keys.findChild<QPushButton*>("Change")->click();
    // The result tells whether the button was taken as a proposal. It is true only between Change
    // and Keep, so the same button is refused once it has been kept.
    ASSERT_TRUE(o.options.padButton(*drivers::padButton("back")));
    keep->click();
    EXPECT_EQ(o.kept("Pad", "Reset"), "back");
    EXPECT_FALSE(o.options.padButton(*drivers::padButton("back"))) << "only while one is awaited";

    // Takes effect without a click on Keep, in the form and in the file. Pause gets its default
    // keys written back, while Reset, whose pad entry came from the change above, ends up without
    // one.
    keys.findChild<QPushButton*>("RestoreDefaults")->click();
    EXPECT_EQ(works(Qt::Key_P)->name, "Pause");
    EXPECT_EQ(o.kept("Keys", "Pause"), "P, Pause");
    EXPECT_EQ(o.kept("Pad", "Reset"), "none");
}

// The desktop's pads reach the device's keys merged, by their own way; a
// button kept for a window's command works it through the session.
TEST(OptionsMenu, APadButtonKeptForAWindowsCommandWorksIt) {
    Options o;
    std::vector<frontend::Command> ran;
    o.form->onCommand = [&ran](frontend::Command command) { ran.push_back(command); };
    app::KeysWindow& keys = o.keysWindow();
    auto* table = keys.findChild<QTableWidget*>("Bindings");
    table->selectRow(o.rowOf(table, "Screenshot"));
    keys.findChild<QPushButton*>("Change")->click();
    ASSERT_TRUE(o.options.padButton(*drivers::padButton("back")));
    keys.findChild<QPushButton*>("Keep")->click();
    EXPECT_EQ(o.kept("Pad", "Screenshot"), "back");
    // The screen is noted before any button is pressed, so that a button working the device would
    // show as a difference.
    const std::string opened = o.form->deviceWindow().screen().dump();
    // Sends two buttons by the way meant for window commands. "back" now belongs to Screenshot and
    // runs it once; "a" belongs to a device key, so it must neither run a command nor change the
    // screen.
    o.form->session().commandOf({frontend::InputSource::PadButton, *drivers::padButton("back")});
    o.form->session().commandOf({frontend::InputSource::PadButton, *drivers::padButton("a")});
    EXPECT_EQ(ran, std::vector<frontend::Command>{frontend::Command::Screenshot});
    EXPECT_EQ(o.form->deviceWindow().screen().dump(), opened) << "a device key's button works nothing here";
}

TEST(OptionsMenu, ResetTheHighScoresAsksFirstAndOnlyYesResetsThem) {
    Options o;
    // The best score lives in two places, the store and the running device. Both are set to 120,
    // because a reset that reached only one of them would leave the old score in the other.
    o.store.values["hiscorea"] = 120;
    o.form->deviceWindow().device().state.HiscoreA = 120;
    // Opens the question, checks it and presses the given button. The box is found as a child of
    // the form after trigger() has returned, so the question must not block while it waits for its
    // answer.
    const auto answer = [&o](QMessageBox::StandardButton button) {
        o.item("ResetBests").trigger();
        auto* box = o.form->findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), frontend::kResetBestsQuestion);
        // No is the default, so pressing Enter without reading does not reset the scores.
        EXPECT_EQ(box->defaultButton(), static_cast<QAbstractButton*>(box->button(QMessageBox::No)));
        box->button(button)->click();
        // Objects given to deleteLater() wait for an event that processEvents() does not deliver
        // here, so it is sent directly. Otherwise the next call could find the answered box in
        // place of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    answer(QMessageBox::No);
    EXPECT_EQ(o.store.values["hiscorea"], 120);
    EXPECT_EQ(o.form->deviceWindow().device().state.HiscoreA, 120);
    answer(QMessageBox::Yes);
    EXPECT_EQ(o.store.values["hiscorea"], 0);
    EXPECT_EQ(o.form->deviceWindow().device().state.HiscoreA, 0);
    EXPECT_EQ(o.form->findChild<QMessageBox*>(), nullptr) << "the question goes once answered";
}
