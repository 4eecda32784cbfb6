// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/background_drawing.h"

#include <QObject>
#include <QThread>
#include <QThreadPool>

#include <sys/resource.h>
#include <unistd.h>

namespace view {
namespace {

// Below the window's thread, not idle: drawing still goes on at a fair pace
// on a machine busy with something else. Threads started from this one (the
// helpers) take its niceness with them.
constexpr int kNiceness = 10;

void lowerThisThreadsPriority() {
#ifdef __linux__
    // Linux gives each thread its own niceness; failing that, the drawing
    // merely competes as an equal.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
#endif
}

}  // namespace

BackgroundDrawing::BackgroundDrawing()
    : owner_(std::make_unique<QObject>()), helpers_(std::make_unique<QThreadPool>()) {
    // One core stays with the window's thread, so that a timer never waits
    // for a drawing's time slice to end; this thread draws too. On two
    // cores the drawing takes twice as long, behind the pictures standing in.
    helpers_->setMaxThreadCount(QThread::idealThreadCount() - 2);
    thread_ = std::thread([this] { run(); });
}

BackgroundDrawing::~BackgroundDrawing() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        draw_ = nullptr;
    }
    wake_.notify_one();
    thread_.join();
    helpers_.reset();
}

void BackgroundDrawing::start(Draw draw, Done done) {
    {
        const std::lock_guard lock(mutex_);
        draw_ = std::move(draw);
        done_ = std::move(done);
    }
    wake_.notify_one();
}

void BackgroundDrawing::run() {
    lowerThisThreadsPriority();
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || draw_; });
        if (stopping_) return;
        const Draw draw = std::exchange(draw_, nullptr);
        Done done = std::exchange(done_, nullptr);
        lock.unlock();
        ItemImages images = draw(helpers_.get());
        // Queued to the owner's thread; dropped if the owner goes first.
        QMetaObject::invokeMethod(
            owner_.get(), [done = std::move(done), images = std::move(images)]() mutable { done(std::move(images)); },
            Qt::QueuedConnection);
        lock.lock();
    }
}

}  // namespace view
