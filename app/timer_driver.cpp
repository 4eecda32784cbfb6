#include "app/timer_driver.h"

#include <algorithm>

namespace app {

TimerDriver::TimerDriver(platform::TimerScheduler& scheduler) : scheduler_(scheduler) {
    elapsed_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    connect(&alarm_, &QTimer::timeout, this, [this] { fire(); });
}

void TimerDriver::fire() {
    scheduler_.runUntil(now(), platform::TimerScheduler::Catchup::SkipMissed);
    if (afterHandlers) afterHandlers();
    rearm();
}

void TimerDriver::dispatch(const std::function<void()>& event) {
    scheduler_.runUntil(now(), platform::TimerScheduler::Catchup::SkipMissed);
    event();
    if (afterHandlers) afterHandlers();
    rearm();
}

void TimerDriver::rearm() {
    platform::Millis due = 0;
    if (!scheduler_.nextDue(due)) {
        alarm_.stop();
        return;
    }
    // The elapsed clock counts whole milliseconds; waking exactly at the due
    // millisecond fires it, and an early wake-up simply re-arms.
    const auto wait = std::max<platform::Millis>(0, due - now());
    alarm_.start(static_cast<int>(std::min<platform::Millis>(wait, 1'000'000'000)));
}

}  // namespace app
