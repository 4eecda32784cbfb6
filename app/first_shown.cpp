// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/first_shown.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace app {
namespace {

// The window is painted while its first expose is handled: the work is
// queued behind that, and the watcher goes with it.
class FirstExpose final : public QObject {
public:
    explicit FirstExpose(std::function<void()> then) : then_(std::move(then)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() != QEvent::Expose || !window || !window->isExposed() || done_) return false;
        done_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                then_();
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> then_;
    bool done_ = false;
};

}  // namespace

void afterFirstShown(QWidget& window, std::function<void()> then) {
    QWindow* handle = window.windowHandle();
    if (!handle) return then();
    if (handle->isExposed()) return then();
    auto* watcher = new FirstExpose(std::move(then));
    watcher->setParent(handle);
    handle->installEventFilter(watcher);
}

}  // namespace app
