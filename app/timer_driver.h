#pragma once
// Runs the device's timers in real time: one alarm armed at the earliest
// deadline, to the microsecond, so nothing runs while no timer is due and
// every firing comes on its nominal time.
#include <QObject>

#include <functional>
#include <memory>

#include "app/precise_alarm.h"
#include "app/trace.h"
#include "platform/timer.h"

namespace app {

class TimerDriver : public QObject {
public:
    explicit TimerDriver(platform::TimerScheduler& scheduler);
    ~TimerDriver() override;

    // Milliseconds on the scheduler's clock (monotonic, from program start).
    platform::Millis now() const;

    // Runs `event` as one handler on the device: first every timer already
    // due, so events keep their order with the timers, then the event, then
    // the alarm for the next deadline.
    void dispatch(const std::function<void()>& event);

    // Called after every handler, for work that must wait until no handler runs.
    std::function<void()> afterHandlers;

    // The trace the environment asked for, or nullptr.
    Trace* trace() const { return trace_.get(); }

private:
    void fire();
    void rearm();
    platform::TimerScheduler& scheduler_;
    // The scheduler's millisecond 0; the alarm rings at whole milliseconds from it.
    TraceClock::time_point origin_;
    std::unique_ptr<Trace> trace_;
    PreciseAlarm alarm_;
};

}  // namespace app
