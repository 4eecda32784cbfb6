// SPDX-License-Identifier: GPL-3.0-or-later
// The screenshot key's work: the device window as painted, at its size, in a
// file named for the moment that never replaces an earlier one nor follows a
// link; encoded and written away from the window's thread, one at a time; a
// note over the window is not in it, and a failure says why instead of "saved".
#include "app/screenshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include <gtest/gtest.h>

#include "app/screen_note.h"
#include "drivers/pictures_folder.h"
#include "lcd/tables.h"
#include "support/form1_rig.h"

namespace {

// Drives app::Screenshots through a rig that hands it a list of folders, a set of file calls and a
// callback for its lines. The rig's take starts one shot and runs the event loop until saving
// ends, so a test can compare the line told with the files left in a temporary folder. Failures
// and threads are observed by replacing a single member of drivers::FileCalls with a lambda around
// the system's own. The moment is fixed, so two shots in one folder want the same name.
const QDateTime kNow(QDate(2024, 5, 6), QTime(7, 8, 9));
const QString kName = "Kestrune 2024-05-06 07.08.09.png";

// QDir::System makes the list include links whose target is missing, which entryList would
// otherwise pass over.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
}

// The window and a Screenshots that saves into `folders`, its lines kept.
struct ShotRig {
    testing_support::Form1Rig rig;
    QStringList said;
    const QThread* teller = nullptr;  // the thread the last line was told on
    // Last member, so it is built after the form and the lines its callback writes to, and
    // destroyed before them.
    app::Screenshots shots;

    explicit ShotRig(QStringList folders, drivers::FileCalls calls = drivers::FileCalls::system())
        : shots(
              *rig.form, [folders] { return folders; },
              [this](const QString& line) {
                  teller = QThread::currentThread();
                  said << line;
              },
              std::move(calls)) {}

    // The line told for one press, once the shot is saved.
    QString take() {
        // Counting the lines before the press lets take insist on exactly one new line. Any other
        // number comes back as text such as "(0 lines)", which fails the caller's comparison and
        // shows what happened.
        const qsizetype before = said.size();
        shots.take(kNow);
        // qWaitFor keeps this thread's event loop turning, so the end of the save can be delivered
        // here; a plain sleep would hold it up.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shots.saving(); }, 20000));
        return said.size() == before + 1 ? said.back() : QString("(%1 lines)").arg(said.size() - before);
    }
};

}  // namespace

TEST(Screenshot, SavesTheWindowAsPaintedWithoutTheNoteAndNeverOverAnEarlierShot) {
    QTemporaryDir folder;
    ShotRig s({folder.path()});
    // The click opens the case, so the shot has the opened device's size of 766 x 416.
    QTest::mouseClick(s.rig.form.get(), Qt::LeftButton, {}, testing_support::centreOf(lcd::Item::Im_Front));
    app::ScreenNote note(*s.rig.form);
    s.rig.form->show();
    note.say("Kestrune.conf: unknown entry Jump in [Keys]");
    const QString first = folder.filePath(kName);
    EXPECT_EQ(s.take(), "Screenshot saved: " + first);
    EXPECT_EQ(s.take(), "Screenshot saved: " + folder.filePath("Kestrune 2024-05-06 07.08.09 (2).png"));
    const QImage saved(first, "PNG");
    ASSERT_EQ(saved.size(), QSize(766, 416));
    // The note must go before the comparison grab, or it could appear in the expected picture.
    note.hide();
    // Both sides are brought to one pixel format, because QImage's comparison should turn on the
    // colours and not on the format the PNG reader chose.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), s.rig.form->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(Screenshot, IsWrittenOffTheWindowsThreadToldOnItAndPressesMeanwhileAreDropped) {
    QTemporaryDir folder;
    std::thread::id writer;
    drivers::FileCalls calls = drivers::FileCalls::system();
    // The system's write is copied into the lambda before the member is replaced; calling
    // calls.write from inside would call the lambda itself.
    calls.write = [&writer, system = calls.write](int fd, const void* bytes, size_t size) {
        writer = std::this_thread::get_id();
        return system(fd, bytes, size);
    };
    ShotRig s({folder.path()}, calls);
    // The event loop does not run between these calls, so the first shot still counts as being
    // saved and the other 99 presses are dropped.
    for (int press = 0; press < 100; ++press) s.shots.take(kNow);
    EXPECT_TRUE(s.said.isEmpty()) << "the window's thread went on before the picture was saved";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.shots.saving(); }, 20000));
    EXPECT_EQ(s.said, QStringList{"Screenshot saved: " + folder.filePath(kName)});
    EXPECT_EQ(entries(folder.path()), QStringList{kName}) << "one shot for the presses while it was saved";
    EXPECT_NE(writer, std::this_thread::get_id());
    EXPECT_EQ(s.teller, QThread::currentThread());
}

// Each way the shot can fail, with what it says and that it leaves nothing.
TEST(Screenshot, AFailureSaysWhyAsTheSystemDoesAndLeavesNothing) {
    QTemporaryDir parent;
    const QString missing = parent.filePath("gone");
    drivers::FileCalls fillsUp = drivers::FileCalls::system();
    // The disk takes the first part of the picture and then has no room left.
    fillsUp.write = [system = fillsUp.write](int fd, const void* bytes, size_t size) -> ssize_t {
        // Seeking by 0 from the current place only reports the offset. The first write finds 0 and
        // goes through; the next finds the bytes already written and fails with ENOSPC.
        if (::lseek(fd, 0, SEEK_CUR) > 0) {
            errno = ENOSPC;
            return -1;
        }
        // A short write: of 1000 bytes offered, 500 are taken. The writer has to come back with
        // the rest, and that second call meets the full disk.
        return system(fd, bytes, size / 2);
    };
    const struct {
        const char* what;
        QStringList folders;
        drivers::FileCalls calls;
        QString said;
    } cases[] = {
        {"a disk full during the write", {parent.path()}, fillsUp,
         "Screenshot not saved in " + parent.path() + ": No space left on device"},
        {"a missing folder", {missing}, drivers::FileCalls::system(),
         "Screenshot not saved in " + missing + ": No such file or directory"},
        {"no folder at all", {}, drivers::FileCalls::system(), "Screenshot not saved: nowhere to save it (no home folder)"},
    };
    for (const auto& c : cases) {
        ShotRig s(c.folders, c.calls);
        EXPECT_EQ(s.take(), c.said) << c.what;
        // The parent is looked at in the missing folder's case too, so creating "gone" on the way
        // would be noticed.
        EXPECT_TRUE(entries(parent.path()).isEmpty()) << c.what << ": " << entries(parent.path()).join(", ").toStdString();
    }
}

TEST(Screenshot, AReadOnlyPicturesFolderPassesToTheHomeFolder) {
    QTemporaryDir pictures, home;
    drivers::FileCalls readOnly = drivers::FileCalls::system();
    // Only paths under the pictures folder are refused, as on a read-only mount; those in the home
    // folder go on to the system's open.
    readOnly.open = [&, system = readOnly.open](const char* path, int flags, mode_t mode) {
        if (QFile::decodeName(path).startsWith(pictures.path())) {
            errno = EROFS;
            return -1;
        }
        return system(path, flags, mode);
    };
    ShotRig s({pictures.path(), home.path()}, readOnly);
    EXPECT_EQ(s.take(), "Screenshot saved: " + home.filePath(kName));
}

TEST(Screenshot, ALinkPlantedUnderTheNameIsNeverFollowed) {
    QTemporaryDir folder;
    const QString target = folder.filePath("planted.png");
    // The link's target does not exist. A check that follows links would call the name free, and
    // an ordinary creating open would then make the target.
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(folder.filePath(kName)).constData()), 0);
    ShotRig s({folder.path()});
    EXPECT_EQ(s.take(), "Screenshot saved: " + folder.filePath("Kestrune 2024-05-06 07.08.09 (2).png"));
    EXPECT_FALSE(QFileInfo::exists(target)) << "the link's target was made";
    EXPECT_TRUE(QFileInfo(folder.filePath(kName)).isSymLink());
}

TEST(Screenshot, GoesToThePicturesFolderTheDesktopNamesThenHomeAndNowhereWithoutHome) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    // qgetenv gives an empty array both for an unset variable and for an empty one, so whether it
    // was set is kept apart for the restoring at the end.
    const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    QDir(home.path()).mkpath("config");
    QFile dirs(home.filePath("config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // $HOME is written literally, as the desktop does it; the reader has to expand it.
    dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    dirs.close();
    EXPECT_EQ(drivers::picturesFolders(), QStringList{home.path()}) << "named but not there: home";
    QDir(home.path()).mkpath("Bilder");
    EXPECT_EQ(drivers::picturesFolders(), (QStringList{home.filePath("Bilder"), home.path()}));
    // Qt's own home path falls back to the root folder when HOME is unset, so an empty list shows
    // that this fallback is not offered.
    qunsetenv("HOME");
    EXPECT_EQ(drivers::picturesFolders(), QStringList{}) << "not the root folder";
    qputenv("HOME", oldHome);
    if (hadConfig) qputenv("XDG_CONFIG_HOME", oldConfig);
    else qunsetenv("XDG_CONFIG_HOME");
}
