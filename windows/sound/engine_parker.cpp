// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sound/engine_parker.h"

#include <stdexcept>

namespace windows {

EngineParker::EngineParker(IXAudio2& engine, std::function<bool()> silent)
    : engine_(engine), silent_(std::move(silent)), timer_(CreateThreadpoolTimer(timerFired, this, nullptr)) {
    if (!timer_) throw std::runtime_error("no thread-pool timer");
    // Nothing plays yet: the engine, running since it was made, parks too.
    checkSoon();
}

EngineParker::~EngineParker() {
    SetThreadpoolTimer(timer_, nullptr, 0, 0);
    WaitForThreadpoolTimerCallbacks(timer_, TRUE);
    CloseThreadpoolTimer(timer_);
}

EngineParker::Access::Access(EngineParker& parker, bool play) : parker_(parker), lock_(parker.mutex_) {
    if (!play || !parker_.parked_) return;
    parker_.parked_ = false;
    if (!parker_.paused_) parker_.engine_.StartEngine();
}

// A stop, a close or a play that was refused may have left every voice silent.
EngineParker::Access::~Access() { parker_.checkSoon(); }

void EngineParker::pause() {
    std::lock_guard lock(mutex_);
    if (!paused_ && !parked_) engine_.StopEngine();
    paused_ = true;
}

void EngineParker::resume() {
    std::lock_guard lock(mutex_);
    if (paused_ && !parked_) engine_.StartEngine();
    paused_ = false;
}

bool EngineParker::parked() {
    std::lock_guard lock(mutex_);
    return parked_;
}

void EngineParker::checkSoon() {
    // Relative due time, in 100 ns units.
    const LONGLONG due = -std::chrono::duration_cast<std::chrono::nanoseconds>(kGrace).count() / 100;
    FILETIME when{static_cast<DWORD>(due), static_cast<DWORD>(due >> 32)};
    SetThreadpoolTimer(timer_, &when, 0, 0);
}

void CALLBACK EngineParker::timerFired(PTP_CALLBACK_INSTANCE, void* self, PTP_TIMER) {
    static_cast<EngineParker*>(self)->check();
}

void EngineParker::check() {
    std::lock_guard lock(mutex_);
    if (parked_ || !silent_()) return;
    parked_ = true;
    if (!paused_) engine_.StopEngine();
}

}  // namespace windows
