// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A record of what the program does and when, for measuring it: every timer
// firing against its nominal due time, every key, pad and mouse event, every
// segment change, every paint with its rectangles, and the moment each window
// is first on screen. Off unless KESTRUNE_TRACE names a file to write; when
// off no trace exists and each hook costs one pointer test.
//
// One line per record, written as it happens (a measured program is ended by
// a signal, so nothing may wait in a buffer):
//   # origin monotonic_ns=<n> realtime_ns=<n>
//   <ns since origin> <kind> <fields...>
// Times count from the timer driver's origin, the zero of the scheduler's
// milliseconds, so a firing's lateness is its time minus nominal_ms * 10^6.
#include <QObject>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

class QRegion;

namespace drivers {

using TraceClock = std::chrono::steady_clock;

class Trace {
public:
    // The trace the environment asks for, or nullptr when tracing is off. A
    // file that cannot be opened leaves tracing off, with one line on stderr.
    static std::unique_ptr<Trace> fromEnvironment(TraceClock::time_point origin);

    Trace(std::FILE* out, TraceClock::time_point origin);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // "fire <timer> <nominal_ms>", just before the handler runs.
    void timerFired(std::string_view timer, std::int64_t nominalMs);
    // "hold <ms>": the thread was held past a deadline and the game's clock
    // with it; the firings after it count their nominal time that much later.
    void held(std::int64_t ms);
    // "done <timer>", just after it returned.
    void handlerDone(std::string_view timer);
    // "<kind> <a> <b>": key-down/key-up with the toolkit key and the
    // auto-repeat flag, mouse-down/mouse-move/mouse-up with client x, y.
    void input(std::string_view kind, int a, int b);
    // "pad-down|pad-up <device key>": a key of the device worked by a pad
    // (game/input.h's code), when the program has it from SDL.
    void padKey(int deviceKey, bool down);
    // "change <item>": a segment or picture shown, hidden or given a glyph.
    void itemChanged(std::string_view item);
    // "paint <begin_ns> <x,y,w,h>...", at the end of the paint.
    void paint(TraceClock::time_point begin, const QRegion& region);
    // "exposed <begin_ns> <window title>", at the end of each time a window
    // was painted and flushed because it became visible.
    void exposed(std::string_view title, TraceClock::time_point begin);

    // The zero of every record's time.
    TraceClock::time_point origin() const { return origin_; }

private:
    std::int64_t since(TraceClock::time_point t) const;
    static std::string format(const char* fields, ...) __attribute__((format(printf, 1, 2)));
    // One line: the time of `at` since the origin, then the fields.
    void record(TraceClock::time_point at, const std::string& fields);

    std::FILE* out_;
    TraceClock::time_point origin_;
    std::unique_ptr<QObject> exposeWatcher_;
};

// Traces a paint from its construction to the end of its scope, the painter's
// end included when the painter is made after it; nothing when `trace` is null.
class TracedPaint {
public:
    TracedPaint(Trace* trace, const QRegion& region)
        : trace_(trace), region_(region), begin_(trace ? TraceClock::now() : TraceClock::time_point{}) {}
    ~TracedPaint() {
        if (trace_) trace_->paint(begin_, region_);
    }
    TracedPaint(const TracedPaint&) = delete;
    TracedPaint& operator=(const TracedPaint&) = delete;

private:
    Trace* trace_;
    const QRegion& region_;
    TraceClock::time_point begin_;
};

}  // namespace drivers
