// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_note.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>

namespace app {
namespace {

constexpr int kMargin = 8;
constexpr int kWidest = 560;

}  // namespace

ScreenNote::ScreenNote(QWidget& window) : QLabel(&window), window_(window) {
    setObjectName("ScreenNote");
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Dark and a little see-through, in the window's own small type: over the
    // case it reads as a passing label, not as a dialog.
    setStyleSheet(QStringLiteral("QLabel#ScreenNote { background: rgba(24, 26, 30, 215); color: #f2efe6;"
                                 " border-radius: 6px; padding: 6px 10px; font-size: 9pt; }"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Click to close"));
    timer_.setSingleShot(true);
    timer_.setInterval(kShownForMs);
    connect(&timer_, &QTimer::timeout, this, &ScreenNote::dismiss);
    window_.installEventFilter(this);
    QLabel::hide();
}

void ScreenNote::say(const QString& line, bool once) {
    if (!lines_.add(line.toStdString(), once)) return;
    setText(QString::fromStdString(lines_.text()));
    place();
    show();
    raise();
    // A note added to a shown note gives the reader its time again.
    if (isVisible()) timer_.start();
}

void ScreenNote::showEvent(QShowEvent* event) {
    // Shown with the window, at PLAY: the seconds count from there.
    place();
    timer_.start();
    QLabel::showEvent(event);
}

void ScreenNote::mousePressEvent(QMouseEvent* event) {
    // The click is the note's: it does not reach the device beneath.
    event->accept();
    dismiss();
}

void ScreenNote::dismiss() {
    timer_.stop();
    lines_.clear();
    hide();
}

bool ScreenNote::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize && !lines_.empty()) place();
    return false;
}

void ScreenNote::place() {
    const int width = std::min(kWidest, window_.width() - 2 * kMargin);
    setFixedWidth(width);
    setFixedHeight(std::min(heightForWidth(width), window_.height() - 2 * kMargin));
    move((window_.width() - width) / 2, kMargin);
}

}  // namespace app
