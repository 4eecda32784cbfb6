// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error box. Shown after the failing handler has returned (never as a
// modal loop inside it, where timers would run handlers within the handler),
// one box on screen at a time, never the same text twice on screen or in the
// queue, and a recurring failure once per run: a sound file that is missing
// would otherwise be reported again at every miss.
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <set>
#include <string>

#include "platform/error_sink.h"

#include <QMessageBox>

namespace app {

class MessageBoxSink final : public QObject, public platform::ErrorSink {
public:
    // Messages shown so far (for the trace and for tests).
    int shownCount() const { return shown_; }
    QMessageBox* current() const { return box_; }
    // Lets a test or the trace see each message as it is shown.
    std::function<void(const std::string&)> onShow;

private:
    void deliver(const std::string& text, platform::Recurrence recurrence) override;
    void showNext();
    std::deque<std::string> waiting_;
    std::set<std::string> toldOnce_;
    std::string onScreen_;
    QPointer<QMessageBox> box_;
    int shown_ = 0;
};

}  // namespace app
