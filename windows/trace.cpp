// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/trace.h"

#include <cstdlib>

#include "windows/platform/wide_text.h"

namespace windows {

// Writes timestamped lines to a file as timers fire, messages are handled and items change. The
// hooks set by watch and the before and after calls around each message build the text of a
// record, and record writes it out. For a paint, before stores the start time and rectangle that
// after then reports, so the two must be called in that order for the same message. The trace owns
// the file and closes it at its end, while the clock it was given must outlive it.
std::unique_ptr<Trace> Trace::fromEnvironment(const MonotonicClock& clock) {
    const wchar_t* path = _wgetenv(L"KESTRUNE_TRACE");
    // A variable set to an empty text counts as unset.
    if (!path || !*path) return nullptr;
    std::FILE* out = _wfopen(path, L"wb");
    if (!out) {
        std::fwprintf(stderr, L"KESTRUNE_TRACE: cannot write %ls\n", path);
        return nullptr;
    }
    return std::make_unique<Trace>(out, clock);
}

Trace::Trace(std::FILE* out, const MonotonicClock& clock) : out_(out), clock_(clock) {
    // The realtime pair lets a launcher's clock, read before the start, be
    // compared: the system time counts 100 ns from 1601, Unix time from 1970.
    FILETIME system;
    GetSystemTimePreciseAsFileTime(&system);
    const std::int64_t since1601 = (static_cast<std::int64_t>(system.dwHighDateTime) << 32) | system.dwLowDateTime;
    // Taking off what the session's clock reads now gives the real time at that clock's zero: if
    // it already reads 5 ms, 5,000,000 ns are subtracted. A record's time plus this origin is then
    // its Unix time in nanoseconds.
    const std::int64_t realtime = (since1601 - 116'444'736'000'000'000) * 100 - clock_.nanoseconds();
    std::fprintf(out_, "# origin monotonic_ns=0 realtime_ns=%lld\n", static_cast<long long>(realtime));
    std::fflush(out_);
}

Trace::~Trace() {
    // The hooks capture this trace, so they are cleared before it goes; the watched clock must
    // therefore still exist here.
    if (watched_) {
        watched_->scheduler().beforeFire = nullptr;
        watched_->scheduler().afterFire = nullptr;
        watched_->held().onHold = nullptr;
    }
    std::fclose(out_);
}

void Trace::watch(frontend::DeviceClock& clock) {
    watched_ = &clock;
    clock.scheduler().beforeFire = [this, &clock](const platform::Timer& t, platform::Millis nominal) {
        // The timer's nominal time is converted by the held clock's toWall before it is recorded.
        timerFired(t.name(), clock.held().toWall(nominal));
    };
    clock.scheduler().afterFire = [this](const platform::Timer& t) {
        record(clock_.nanoseconds(), "done " + std::string(t.name()));
    };
    clock.held().onHold = [this](platform::Millis ms) { record(clock_.nanoseconds(), "hold " + std::to_string(ms)); };
}

void Trace::timerFired(std::string_view timer, std::int64_t nominalMs) {
    record(clock_.nanoseconds(), "fire " + std::string(timer) + ' ' + std::to_string(nominalMs));
}

void Trace::itemChanged(std::string_view item) { record(clock_.nanoseconds(), "change " + std::string(item)); }

void Trace::before(const MSG& message) {
    switch (message.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYUP: {
            const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
            // Bit 30 of lParam tells that the key was already down before this message, which for
            // a key-down means auto-repeat.
            const bool repeat = down && (message.lParam & (1 << 30));
            record(clock_.nanoseconds(), std::string(down ? "key-down " : "key-up ") +
                                             std::to_string(message.wParam) + (repeat ? " 1" : " 0"));
            break;
        }
        case WM_PAINT:
            // Asked before the handling, because painting validates the window and leaves no
            // update rectangle to read.
            GetUpdateRect(message.hwnd, &paintRect_, FALSE);
            paintBegin_ = clock_.nanoseconds();
            break;
    }
}

void Trace::after(const MSG& message) {
    if (message.message != WM_PAINT) return;
    // What was drawn reaches the display before the time is taken.
    GdiFlush();
    const std::int64_t end = clock_.nanoseconds();
    const RECT& r = paintRect_;
    // The rectangle is written as left, top, width and height: edges 10, 20, 110, 70 give
    // "10,20,100,50".
    record(end, "paint " + std::to_string(paintBegin_) + ' ' + std::to_string(r.left) + ',' + std::to_string(r.top) +
                    ',' + std::to_string(r.right - r.left) + ',' + std::to_string(r.bottom - r.top));
    // The insertion succeeds just for a window not seen before, so later paints stop here.
    if (!exposed_.insert(message.hwnd).second) return;
    wchar_t title[256] = L"";
    GetWindowTextW(message.hwnd, title, 256);
    record(end, "exposed " + std::to_string(paintBegin_) + ' ' + winplatform::narrow(title));
}

void Trace::record(std::int64_t at, const std::string& fields) {
    // Each line at once: a measured program is ended from outside.
    std::fprintf(out_, "%lld %s\n", static_cast<long long>(at), fields.c_str());
    std::fflush(out_);
}

}  // namespace windows
