// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/sound/mixing_thread_parker.h"

#include <SDL_audio.h>

namespace sound {

MixingThreadParker::MixingThreadParker(std::uint32_t device) : device_(device), thread_([this] { run(); }) {}

MixingThreadParker::~MixingThreadParker() {
    {
        std::lock_guard lock(mutex_);
        want_ = Want::Quit;
    }
    changed_.notify_all();
    thread_.join();
}

void MixingThreadParker::deviceIdle() {
    {
        std::lock_guard lock(mutex_);
        if (want_ != Want::Run) return;
        want_ = Want::Park;
        idleSince_ = std::chrono::steady_clock::now();
    }
    changed_.notify_all();
}

void MixingThreadParker::deviceBusy() {
    {
        std::lock_guard lock(mutex_);
        if (want_ != Want::Park) return;
        want_ = Want::Run;
    }
    changed_.notify_all();
}

void MixingThreadParker::letGo() {
    std::unique_lock lock(mutex_);
    if (want_ == Want::Park) want_ = Want::Run;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !holding_; });
}

void MixingThreadParker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return want_ != Want::Run; });
        if (want_ == Want::Quit) return;
        if (changed_.wait_until(lock, idleSince_ + kGrace, [this] { return want_ != Want::Park; })) continue;
        // Never wait for the device's lock while holding ours: the mixer's
        // hooks take ours with the device's lock held.
        lock.unlock();
        SDL_LockAudioDevice(device_);
        lock.lock();
        // A play may have come and gone while we waited for the lock, and a
        // new pause restarted the grace period.
        if (want_ == Want::Park && std::chrono::steady_clock::now() >= idleSince_ + kGrace) {
            holding_ = true;
            changed_.wait(lock, [this] { return want_ != Want::Park; });
        }
        lock.unlock();
        SDL_UnlockAudioDevice(device_);
        lock.lock();
        holding_ = false;
        changed_.notify_all();
    }
}

}  // namespace sound
