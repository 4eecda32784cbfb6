// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL keeps running the mixing thread of a paused device: every buffer's
// time (11.6 ms) it wakes, writes a buffer of silence and sleeps
// again, some 90 wake-ups a second for nothing. While the device stays
// paused, a thread of ours takes the device's lock and holds it; the mixing
// thread then waits on that lock at the top of its loop and costs nothing.
// A short grace period first lets a few buffers of silence out, so the
// device ends on silence and a pause between two beeps does not park. It is
// shorter than the gap between the beeps of two ticks: a longer one, keeping
// the thread running through a whole game, was measured to cost more (the
// mixing thread's wake-ups outnumber the parking's).
//
// Whoever else takes the device's lock (every mixer call that changes what
// plays) must call letGo() first, on a thread that does not hold the lock.
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace sound {

class MixingThreadParker {
public:
    static constexpr std::chrono::milliseconds kGrace{50};

    // `device` is the SDL_AudioDeviceID.
    explicit MixingThreadParker(std::uint32_t device);
    // Lets go of the lock and ends the thread.
    ~MixingThreadParker();
    MixingThreadParker(const MixingThreadParker&) = delete;
    MixingThreadParker& operator=(const MixingThreadParker&) = delete;

    // The device has just been paused: park after the grace period. Safe to
    // call with the device's lock held (the mixer's hooks do).
    void deviceIdle();
    // Returns once the lock is not held by the parker, and cancels parking
    // until the next deviceIdle().
    void letGo();
    // The device plays again: cancels a parking asked for since letGo() (a
    // sound that ended while the play waited for the device's lock) without
    // waiting. Safe with the device's lock held or not.
    void deviceBusy();

private:
    enum class Want { Run, Park, Quit };
    void run();

    std::uint32_t device_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Want want_ = Want::Run;
    std::chrono::steady_clock::time_point idleSince_;
    bool holding_ = false;
    std::thread thread_;
};

}  // namespace sound
