// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/message_box_sink.h"

#include <QMessageBox>

#include <cstdio>

namespace app {

// Turns reported messages into error boxes: a message the queue accepts posts a call to
// showNext(), which opens a box for the next text, and closing that box posts the call again until
// the queue gives nothing.
void MessageBoxSink::deliver(const std::string& text, platform::Recurrence recurrence) {
    if (queue_.add(text, recurrence)) QMetaObject::invokeMethod(this, [this] { showNext(); }, Qt::QueuedConnection);
}

void MessageBoxSink::showNext() {
    const auto shown = queue_.next();
    if (!shown) return;
    std::fprintf(stderr, "kestrune: %s\n", shown->c_str());
    auto* box = new QMessageBox(QMessageBox::Critical, QString::fromUtf8(platform::kApplicationTitle),
                                QString::fromStdString(*shown), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName("ErrorBox");
    connect(box, &QMessageBox::finished, this, [this] {
        // Cleared by hand, as the box is deleted only after this handler and current() must not
        // return it meanwhile.
        box_ = nullptr;
        queue_.closed();
        QMetaObject::invokeMethod(this, [this] { showNext(); }, Qt::QueuedConnection);
    });
    box_ = box;
    ++shown_;
    if (onShow) onShow(*shown);
    box->open();
}

}  // namespace app
