// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/precise_alarm.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

namespace drivers {

PreciseAlarm::PreciseAlarm(std::function<void()> onTime) : onTime_(std::move(onTime)) {
    // steady_clock is CLOCK_MONOTONIC, so its time points arm the timerfd as they are.
    static_assert(Clock::is_steady);
    fd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            std::uint64_t expirations = 0;
            if (::read(fd_, &expirations, sizeof expirations) == sizeof expirations) ring();
        });
        return;
    }
    fallback_.setSingleShot(true);
    fallback_.setTimerType(Qt::PreciseTimer);
    connect(&fallback_, &QTimer::timeout, this, [this] { ring(); });
}

PreciseAlarm::~PreciseAlarm() {
    if (fd_ < 0) return;
    delete notifier_;
    ::close(fd_);
}

void PreciseAlarm::ringAt(Clock::time_point when) {
    using namespace std::chrono;
    if (fd_ < 0) {
        // Rounded up: an early ring would find nothing due.
        const auto wait = ceil<milliseconds>(std::max(when - Clock::now(), Clock::duration::zero()));
        fallback_.start(wait);
        return;
    }
    const auto ns = duration_cast<nanoseconds>(when.time_since_epoch()).count();
    itimerspec deadline{};
    // A zero time would disarm instead; the monotonic clock is never there.
    deadline.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
    deadline.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
    if (deadline.it_value.tv_sec == 0 && deadline.it_value.tv_nsec == 0) deadline.it_value.tv_nsec = 1;
    ::timerfd_settime(fd_, TFD_TIMER_ABSTIME, &deadline, nullptr);
}

void PreciseAlarm::cancel() {
    if (fd_ < 0) {
        fallback_.stop();
        return;
    }
    // Setting the timerfd also drops a ring already pending in it.
    const itimerspec off{};
    ::timerfd_settime(fd_, TFD_TIMER_ABSTIME, &off, nullptr);
}

void PreciseAlarm::ring() {
    if (onTime_) onTime_();
}

}  // namespace drivers
