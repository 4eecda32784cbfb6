// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-shot alarm at a point of the monotonic clock, kept to within the
// kernel's timer slack (tens of microseconds). A QTimer counts whole
// milliseconds from the moment it is started, and the event loop rounds its
// wait up to the next millisecond: together a firing up to 2 ms late. This
// alarm is a timerfd armed at the absolute deadline and watched by the event
// loop like any file, so it wakes the loop on time and costs nothing while
// disarmed. Where no timerfd can be had it falls back to a precise QTimer.
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QSocketNotifier;

namespace drivers {

class PreciseAlarm final : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    explicit PreciseAlarm(std::function<void()> onTime);
    ~PreciseAlarm() override;
    PreciseAlarm(const PreciseAlarm&) = delete;
    PreciseAlarm& operator=(const PreciseAlarm&) = delete;

    // Replaces any earlier setting; a time already past rings at once.
    void ringAt(Clock::time_point when);
    void cancel();

private:
    void ring();
    std::function<void()> onTime_;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer fallback_;
};

}  // namespace drivers
