// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error box, shown after the failing handler has returned (never as a
// modal loop inside it, where timers would run handlers within the handler),
// in the order of frontend::ErrorQueue.
#include <QObject>
#include <QPointer>

#include <functional>
#include <string>

#include "frontend/error_queue.h"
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
    frontend::ErrorQueue queue_;
    QPointer<QMessageBox> box_;
    int shown_ = 0;
};

}  // namespace app
