// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session's alarm on Windows: one waitable timer, armed at each absolute
// deadline of the session's clock, which the message loop waits on beside
// the window messages. High resolution where the system has it (Windows 10
// 1803 and later), else a normal waitable timer.
#include <optional>

#include "platform/timer.h"
#include "windows/monotonic_clock.h"

namespace windows {

class WaitableAlarm {
public:
    explicit WaitableAlarm(const MonotonicClock& clock);
    ~WaitableAlarm();
    WaitableAlarm(const WaitableAlarm&) = delete;
    WaitableAlarm& operator=(const WaitableAlarm&) = delete;

    // Rings at `deadline` on the clock (at once when it is past); none: never.
    void arm(std::optional<platform::Millis> deadline);
    void* handle() const { return timer_; }
    bool highResolution() const { return highResolution_; }
    // Whether it has rung since armed, without waiting (it then rings no more until armed again).
    bool rang();

private:
    const MonotonicClock& clock_;
    void* timer_;
    bool highResolution_;
};

}  // namespace windows
