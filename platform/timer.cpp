// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/timer.h"

#include <cassert>

namespace platform {

// Runs timers on one clock, now_, which moves only in runUntil. A timer adds itself to its
// scheduler when made, and while paused holds the rest of its period, which resume turns into a
// new due time. runUntil looks for the earliest due timer afresh after each firing, because a
// handler may enable, stop or retime others.
Timer::Timer(TimerScheduler& scheduler, std::string name, int interval)
    : scheduler_(scheduler), name_(std::move(name)), interval_(interval) {
    assert(interval > 0);
    scheduler_.add(this);
}

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (!on) return;
    due_ = scheduler_.now() + interval_;
    // For a timer enabled while paused: resume works out due_ again from this rest.
    rest_ = interval_;
}

void Timer::setInterval(int ms) {
    assert(ms > 0);
    if (ms == interval_) return;
    interval_ = ms;
    if (!enabled_) return;
    due_ = scheduler_.now() + interval_;
    rest_ = interval_;
}

void Timer::pause() {
    if (paused_) return;
    paused_ = true;
    // A real-time driver may pause a timer a little after it fell due: it
    // then fires at once on resuming.
    rest_ = due_ > scheduler_.now() ? due_ - scheduler_.now() : 0;
}

void Timer::resume() {
    if (!paused_) return;
    paused_ = false;
    due_ = scheduler_.now() + rest_;
}

void TimerScheduler::pause() {
    if (paused_) return;
    paused_ = true;
    for (Timer* t : timers_)
        if (!t->keepsRunning_) t->pause();
}

void TimerScheduler::resume() {
    if (!paused_) return;
    paused_ = false;
    for (Timer* t : timers_) t->resume();
}

bool TimerScheduler::nextDue(Millis& at) const {
    bool any = false;
    for (const Timer* t : timers_) {
        if (t->enabled_ && !t->paused_ && (!any || t->due_ < at)) {
            at = t->due_;
            any = true;
        }
    }
    return any;
}

void TimerScheduler::runUntil(Millis until, Catchup mode) {
    assert(!firing_ && "a timer handler must not run the scheduler");
    for (;;) {
        Timer* next = nullptr;
        for (Timer* t : timers_) {
            if (t->enabled_ && !t->paused_ && t->due_ <= until && (!next || t->due_ < next->due_)) next = t;
        }
        if (!next) break;
        const Millis nominal = next->due_;
        if (nominal > now_) now_ = nominal;
        // Set before the handler runs, so that a new interval set there is not overwritten.
        next->due_ = nominal + next->interval_;
        if (mode == Catchup::SkipMissed && next->due_ <= until) {
            // With a period of 100, a next due time of 200 and `until` at 450, 250 / 100 + 1 = 3
            // periods are dropped and the timer is next due at 500, still in phase.
            const Millis missed = (until - next->due_) / next->interval_ + 1;
            next->due_ += missed * next->interval_;
        }
        if (beforeFire) beforeFire(*next, nominal);
        firing_ = true;
        if (next->handler_) next->handler_();
        firing_ = false;
        if (afterFire) afterFire(*next);
    }
    // An `until` already passed leaves the clock where it is.
    if (until > now_) now_ = until;
}

}  // namespace platform
