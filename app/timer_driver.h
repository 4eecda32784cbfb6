#pragma once
// Runs the device's timers in real time: one precise single-shot QTimer armed
// at the earliest deadline, so nothing runs while no timer is due and every
// firing comes within a millisecond of its nominal time.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

#include "platform/timer.h"

namespace app {

class TimerDriver : public QObject {
public:
    explicit TimerDriver(platform::TimerScheduler& scheduler);

    // Milliseconds on the scheduler's clock (monotonic, from program start).
    platform::Millis now() const { return elapsed_.elapsed(); }

    // Runs `event` as one handler on the device: first every timer already
    // due, so events keep their order with the timers, then the event, then
    // the alarm for the next deadline.
    void dispatch(const std::function<void()>& event);

    // Called after every handler, for work that must wait until no handler runs.
    std::function<void()> afterHandlers;

private:
    void fire();
    void rearm();
    platform::TimerScheduler& scheduler_;
    QElapsedTimer elapsed_;
    QTimer alarm_;
};

}  // namespace app
