// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screenshot key's work: the device window as it is shown, at its size
// on the screen, saved as a PNG named for the moment. The picture is taken on
// the window's thread; it is encoded and written on a thread of its own, so
// the game keeps its pace, and the result is told back on the window's thread.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>

#include "drivers/new_file.h"

class QWidget;

namespace app {

class Screenshots final : public QObject {
public:
    // The folders to try in turn; asked on the saving thread, as asking may take a while.
    using Folders = std::function<QStringList()>;
    // The line that tells where a shot went, or why it was not saved.
    using Tell = std::function<void(const QString& line)>;

    Screenshots(QWidget& window, Folders folders, Tell tell,
                drivers::FileCalls calls = drivers::FileCalls::system());
    // A shot being saved is finished first.
    ~Screenshots() override;

    // Takes `window` as it is now (without what lies over it, such as a note)
    // and saves it as "Kestrune <date> <time>.png", never over an earlier
    // file, in the first folder that takes it. While one is being saved, a
    // new press is dropped: the shot underway is the one it asked for.
    void take(const QDateTime& now);
    bool saving() const { return saving_; }

private:
    QWidget& window_;
    Folders folders_;
    Tell tell_;
    drivers::FileCalls calls_;
    QThreadPool thread_;
    bool saving_ = false;
};

}  // namespace app
