// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screenshot.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <ctime>
#include <string>
#include <vector>

#include "frontend/screenshot_text.h"

namespace app {
namespace {

// Runs on the saving thread: the PNG's bytes, then the folders in turn.
QString save(const QImage& shot, const QStringList& folders, const std::tm& now, const drivers::FileCalls& calls) {
    std::vector<std::string> shown;
    for (const QString& folder : folders) shown.push_back(QDir::toNativeSeparators(folder).toStdString());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!shown.empty() && !shot.save(&buffer, "PNG")) return QString::fromUtf8(frontend::kScreenshotNotMade);
    const std::string stem = frontend::screenshotStem(now);
    const std::string line = frontend::saveInFirstFolder(shown, [&](const std::string& folder) {
        const drivers::NewFile file =
            drivers::writeNewFile(QFile::encodeName(QDir::fromNativeSeparators(QString::fromStdString(folder))).toStdString(),
                                  stem, ".png", std::string_view(png.constData(), static_cast<std::size_t>(png.size())), calls);
        return frontend::SavedFile{
            QDir::toNativeSeparators(QFile::decodeName(file.path.c_str())).toStdString(), file.error};
    });
    return QString::fromStdString(line);
}

// The moment's date and time, as the standard library holds them.
std::tm brokenDown(const QDateTime& now) {
    std::tm tm{};
    tm.tm_year = now.date().year() - 1900;
    tm.tm_mon = now.date().month() - 1;
    tm.tm_mday = now.date().day();
    tm.tm_hour = now.time().hour();
    tm.tm_min = now.time().minute();
    tm.tm_sec = now.time().second();
    return tm;
}

}  // namespace

Screenshots::Screenshots(QWidget& window, Folders folders, Tell tell, drivers::FileCalls calls)
    : window_(window), folders_(std::move(folders)), tell_(std::move(tell)), calls_(std::move(calls)) {
    thread_.setMaxThreadCount(1);
    thread_.setObjectName(QStringLiteral("screenshot"));
}

Screenshots::~Screenshots() { thread_.waitForDone(); }

void Screenshots::take(const QDateTime& now) {
    if (saving_) return;
    // Every device pixel the window shows: its size times the screen's pixels per point.
    const qreal ratio = window_.devicePixelRatioF();
    QImage shot(window_.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    shot.setDevicePixelRatio(ratio);
    // The window's own painting only: a note over it is not part of the device.
    window_.render(&shot, {}, {}, QWidget::DrawWindowBackground);
    saving_ = true;
    thread_.start([this, shot = std::move(shot), now = brokenDown(now)] {
        const QString line = save(shot, folders_(), now, calls_);
        QMetaObject::invokeMethod(
            this,
            [this, line] {
                saving_ = false;
                tell_(line);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace app
