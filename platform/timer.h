// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timers with the rules the game was written against: enabling an enabled
// timer or setting the interval it already has changes nothing; a different
// interval restarts the period of a running timer; 1 ms is "the next
// opportunity". Time is integer milliseconds on one scheduler clock, so the
// tests drive the same timers on a virtual clock that the program drives in
// real time.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

using Millis = std::int64_t;

// The interval that means "the next opportunity of the system's timer".
inline constexpr int kNextOpportunity = 1;

class TimerScheduler;

class Timer {
public:
    Timer(TimerScheduler& scheduler, std::string name, int interval);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    // Nominal time of the next firing; meaningful only while enabled.
    Millis due() const { return due_; }

    void setEnabled(bool on);
    void setInterval(int ms);
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    // A paused timer keeps the rest of its period and fires nothing; resumed,
    // it fires when that rest has run out. Enabling it or giving it a new
    // interval while paused makes the rest a whole period, as it would
    // running. A timer that keeps running fires through its scheduler's pause.
    bool paused() const { return paused_; }
    void setKeepsRunning(bool on) { keepsRunning_ = on; }

private:
    friend class TimerScheduler;
    void pause();
    void resume();
    TimerScheduler& scheduler_;
    std::string name_;
    int interval_;
    bool enabled_ = false;
    bool paused_ = false;
    bool keepsRunning_ = false;
    Millis due_ = 0;
    Millis rest_ = 0;  // while paused
    std::function<void()> handler_;
};

// Knows every timer in table order (the order breaks ties between timers due
// at the same millisecond) and fires them one at a time, never one inside
// another.
class TimerScheduler {
public:
    // Current time as handlers see it: during a firing, the nominal due time
    // of that firing, so a period restarted inside a handler does not drift.
    Millis now() const { return now_; }

    // The earliest due time of an enabled timer, if any.
    bool nextDue(Millis& at) const;

    // Fires, in time order, every firing due up to `until`, then sets the
    // clock to `until`. Simulated time fires every period on its nominal
    // time. Real time (`until` is the wall clock now) fires a late timer once
    // and keeps its phase, dropping the periods it missed instead of firing
    // them in a burst, as a system timer does.
    enum class Catchup { EveryPeriod, SkipMissed };
    void runUntil(Millis until, Catchup mode = Catchup::EveryPeriod);

    // Called around each firing, for the trace and the measuring builds.
    std::function<void(const Timer&, Millis nominal)> beforeFire;
    std::function<void(const Timer&)> afterFire;

    const std::vector<Timer*>& timers() const { return timers_; }

    // Stops every timer where it is, but those that keep running; resume
    // lets each run the rest of its period from the moment of resuming.
    void pause();
    void resume();
    bool paused() const { return paused_; }

private:
    friend class Timer;
    void add(Timer* t) { timers_.push_back(t); }
    std::vector<Timer*> timers_;
    Millis now_ = 0;
    bool firing_ = false;
    bool paused_ = false;
};

// The tests' clock: time moves only when told to.
class VirtualClock {
public:
    explicit VirtualClock(TimerScheduler& s) : scheduler_(s) {}
    void advance(Millis ms) { scheduler_.runUntil(scheduler_.now() + ms); }
    Millis now() const { return scheduler_.now(); }

private:
    TimerScheduler& scheduler_;
};

}  // namespace platform
