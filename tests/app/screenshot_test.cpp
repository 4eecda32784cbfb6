// SPDX-License-Identifier: GPL-3.0-or-later
// The screenshot key's work: the device window as painted, at its size, in a
// file named for the moment that never replaces an earlier one; a note over
// the window is not in it, and a failure says why instead of "saved".
#include "app/screenshot.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "app/screen_note.h"
#include "drivers/pictures_folder.h"
#include "lcd/tables.h"
#include "support/form1_rig.h"

namespace {

const QDateTime kNow(QDate(2024, 5, 6), QTime(7, 8, 9));

}  // namespace

TEST(Screenshot, SavesTheWindowAsPaintedWithoutTheNoteAndNeverOverAnEarlierShot) {
    testing_support::Form1Rig rig;
    QTest::mouseClick(rig.form.get(), Qt::LeftButton, {}, testing_support::centreOf(lcd::Item::Im_Front));
    app::ScreenNote note(*rig.form);
    rig.form->show();
    note.say("Kestrune.conf: unknown entry Jump in [Keys]");
    QTemporaryDir folder;
    const QString first = folder.filePath("Kestrune 2024-05-06 07.08.09.png");
    EXPECT_EQ(app::saveScreenshot(*rig.form, folder.path(), kNow), "Screenshot saved: " + first);
    EXPECT_EQ(app::saveScreenshot(*rig.form, folder.path(), kNow),
              "Screenshot saved: " + folder.filePath("Kestrune 2024-05-06 07.08.09 (2).png"));
    const QImage saved(first, "PNG");
    ASSERT_EQ(saved.size(), QSize(766, 416));
    note.hide();
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), rig.form->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(Screenshot, AFolderThatCannotTakeItIsSaidAndNothingIsLeft) {
    testing_support::Form1Rig rig;
    QTemporaryDir parent;
    const QString missing = parent.filePath("gone");
    const QString said = app::saveScreenshot(*rig.form, missing, kNow);
    EXPECT_TRUE(said.startsWith("Screenshot not saved in " + missing + ": ")) << said.toStdString();
    EXPECT_FALSE(said.endsWith(": ")) << "says why";
    EXPECT_TRUE(QDir(parent.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_TRUE(app::saveScreenshot(*rig.form, "", kNow).startsWith("Screenshot not saved"));
}

TEST(Screenshot, GoesToThePicturesFolderTheDesktopNamesElseHome) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    QDir(home.path()).mkpath("config");
    QFile dirs(home.filePath("config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    dirs.close();
    EXPECT_EQ(drivers::picturesFolder(), home.path()) << "named but not there: home";
    QDir(home.path()).mkpath("Bilder");
    EXPECT_EQ(drivers::picturesFolder(), home.filePath("Bilder"));
    qputenv("HOME", oldHome);
    if (hadConfig) qputenv("XDG_CONFIG_HOME", oldConfig);
    else qunsetenv("XDG_CONFIG_HOME");
}
