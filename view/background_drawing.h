// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One drawing at a time on a thread of its own, below the priority of the
// window's thread: the game's timers and keys go first, the drawing takes
// what is left. The result comes back on the thread that made this object,
// through its event loop; results not yet taken are dropped with the object.
#include <QImage>

#include <array>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "lcd/catalogue.h"

class QObject;
class QThreadPool;

namespace view {

using ItemImages = std::array<QImage, lcd::kItemCount>;

class BackgroundDrawing {
public:
    // `helpers` share out the drawing's own parallel work with the drawing's
    // thread, at its priority; on two cores there are none.
    using Draw = std::function<ItemImages(QThreadPool* helpers)>;
    using Done = std::function<void(ItemImages images)>;

    BackgroundDrawing();
    // Waits for a drawing under way; its result is dropped.
    ~BackgroundDrawing();
    BackgroundDrawing(const BackgroundDrawing&) = delete;
    BackgroundDrawing& operator=(const BackgroundDrawing&) = delete;

    // Only when the last drawing's `done` has been called.
    void start(Draw draw, Done done);

private:
    void run();

    std::unique_ptr<QObject> owner_;  // lives on the owner's thread
    std::unique_ptr<QThreadPool> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    Draw draw_;
    Done done_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace view
