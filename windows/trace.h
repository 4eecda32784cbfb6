// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A record of what the program does and when, for measuring it, in the
// Linux program's format (docs/PERFORMANCE.md, "The trace"), so the same
// report reads both: every timer firing against its nominal time, the keys,
// the segment changes, every paint, and each window's first paint. Off
// unless KESTRUNE_TRACE names a file to write; when off there is no trace,
// and the loop and the window test one pointer each.
//
// Times are nanoseconds from the session's clock's zero. Key records carry
// the virtual-key code; "exposed" is the end of a window's first WM_PAINT.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "frontend/device_clock.h"
#include "windows/message_loop.h"
#include "windows/monotonic_clock.h"

namespace windows {

class Trace final : public MessageWatcher {
public:
    // The trace the environment asks for, or nullptr. A file that cannot be
    // opened leaves tracing off, with one line on stderr.
    static std::unique_ptr<Trace> fromEnvironment(const MonotonicClock& clock);

    Trace(std::FILE* out, const MonotonicClock& clock);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // "fire", "done" and "hold" records of the session's timers, until the trace ends.
    void watch(frontend::DeviceClock& clock);
    // "fire <timer> <nominal_ms>".
    void timerFired(std::string_view timer, std::int64_t nominalMs);
    // "change <item>".
    void itemChanged(std::string_view item);

    // MessageWatcher: key records before their handling, paints after theirs.
    void before(const MSG& message) override;
    void after(const MSG& message) override;

private:
    void record(std::int64_t at, const std::string& fields);

    std::FILE* out_;
    const MonotonicClock& clock_;
    frontend::DeviceClock* watched_ = nullptr;
    std::int64_t paintBegin_ = 0;
    RECT paintRect_{};
    std::set<HWND> exposed_;
};

}  // namespace windows
