// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/message_box_sink.h"

#include <QMessageBox>

#include <algorithm>
#include <cstdio>

namespace app {

void MessageBoxSink::deliver(const std::string& text, platform::Recurrence recurrence) {
    if (recurrence == platform::Recurrence::OncePerRun && !toldOnce_.insert(text).second) return;
    if (box_ && text == onScreen_) return;
    if (std::find(waiting_.begin(), waiting_.end(), text) != waiting_.end()) return;
    waiting_.push_back(text);
    QMetaObject::invokeMethod(this, [this] { showNext(); }, Qt::QueuedConnection);
}

void MessageBoxSink::showNext() {
    if (box_ || waiting_.empty()) return;
    onScreen_ = waiting_.front();
    waiting_.pop_front();
    const std::string shown = platform::errorBoxText(onScreen_);
    std::fprintf(stderr, "kestrune: %s\n", shown.c_str());
    auto* box = new QMessageBox(QMessageBox::Critical, QString::fromUtf8(platform::kApplicationTitle),
                                QString::fromStdString(shown), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName("ErrorBox");
    connect(box, &QMessageBox::finished, this, [this] {
        box_ = nullptr;
        onScreen_.clear();
        QMetaObject::invokeMethod(this, [this] { showNext(); }, Qt::QueuedConnection);
    });
    box_ = box;
    ++shown_;
    if (onShow) onShow(shown);
    box->open();
}

}  // namespace app
