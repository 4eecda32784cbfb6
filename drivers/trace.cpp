// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/trace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRegion>
#include <QWindow>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <string>

namespace drivers {
namespace {

using std::chrono::duration_cast;
using std::chrono::nanoseconds;

// Times each expose of a window from its arrival to the end of its handling,
// which paints the window and flushes it to the display.
class ExposeWatcher final : public QObject {
public:
    // The trace is held by reference, so it has to outlive this watcher; Trace owns the watcher
    // and destroys it first.
    explicit ExposeWatcher(Trace& trace) : trace_(trace) {}

    // Installed on the application, this sees each event before its receiver does. To learn when
    // the handling ends, it delivers the expose itself with a nested sendEvent, which passes
    // through this same filter again: inside_ lets that second pass go on to the window, and
    // without it the call would recurse without end. An expose that reports the window as no
    // longer visible paints nothing and is left untimed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || inside_) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed()) return false;
        const auto begin = TraceClock::now();
        inside_ = true;
        QCoreApplication::sendEvent(watched, event);
        inside_ = false;
        trace_.exposed(window->title().toStdString(), begin);
        return true;  // delivered above: not a second time
    }

private:
    Trace& trace_;
    bool inside_ = false;
};

}  // namespace

std::unique_ptr<Trace> Trace::fromEnvironment(TraceClock::time_point origin) {
    const QByteArray path = qgetenv("KESTRUNE_TRACE");
    if (path.isEmpty()) return nullptr;
    // Regular files only, opened without waiting: a FIFO under the name would
    // otherwise hold the program back before any window, waiting for a reader.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat st {};
    // Opening a FIFO that has no reader fails at once with O_NONBLOCK; one that has a reader does
    // open, and is turned away here by its file type.
    const bool regular = fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    std::FILE* out = regular ? fdopen(fd, "w") : nullptr;
    if (!out) {
        // After a successful fdopen the stream owns the descriptor; on this path no stream exists,
        // so it is closed by hand.
        if (fd >= 0) ::close(fd);
        std::fprintf(stderr, "KESTRUNE_TRACE: cannot write %s\n", path.constData());
        return nullptr;
    }
    return std::make_unique<Trace>(out, origin);
}

Trace::Trace(std::FILE* out, TraceClock::time_point origin) : out_(out), origin_(origin) {
    // Line buffering hands each record to the system at its newline, so what was recorded survives
    // a kill.
    std::setvbuf(out_, nullptr, _IOLBF, 4096);
    // The realtime pair lets a launcher's clock, read before exec, be compared.
    const auto monotonic = duration_cast<nanoseconds>(origin_.time_since_epoch()).count();
    // The wall clock is read now, later than the origin, so the time passed since is taken off.
    // With tracing starting 5 ms after the origin at wall time 1000 ms, the line gives 995 ms.
    const auto realtime = duration_cast<nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count() -
                          since(TraceClock::now());
    std::fprintf(out_, "# origin monotonic_ns=%lld realtime_ns=%lld\n", static_cast<long long>(monotonic),
                 static_cast<long long>(realtime));
    // Without an application object at this point no expose is recorded, while the other records
    // still work.
    if (auto* application = QCoreApplication::instance()) {
        exposeWatcher_ = std::make_unique<ExposeWatcher>(*this);
        application->installEventFilter(exposeWatcher_.get());
    }
}

Trace::~Trace() {
    // Destroying the watcher also takes it out of the application's filters, so no expose can
    // reach the trace once the file is closed.
    exposeWatcher_.reset();
    std::fclose(out_);
}

std::int64_t Trace::since(TraceClock::time_point t) const {
    return duration_cast<nanoseconds>(t - origin_).count();
}

// Formats twice, first only to measure and then into a string of that size. The first pass uses up
// its argument list, so the second needs the copy. A formatting error gives a negative size, which
// becomes an empty text.
std::string Trace::format(const char* fields, ...) {
    std::va_list args;
    va_start(args, fields);
    std::va_list again;
    va_copy(again, args);
    const int size = std::vsnprintf(nullptr, 0, fields, args);
    va_end(args);
    std::string text(static_cast<std::size_t>(std::max(size, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, fields, again);
    va_end(again);
    return text;
}

void Trace::record(TraceClock::time_point at, const std::string& fields) {
    const std::string text = std::to_string(since(at)) + ' ' + fields + '\n';
    std::fwrite(text.data(), 1, text.size(), out_);
}

void Trace::timerFired(std::string_view timer, std::int64_t nominalMs) {
    // A string_view need not end in a null byte, so its length is passed as the precision, which
    // printf takes as an int.
    record(TraceClock::now(), format("fire %.*s %" PRId64, static_cast<int>(timer.size()), timer.data(), nominalMs));
}

void Trace::held(std::int64_t ms) { record(TraceClock::now(), format("hold %" PRId64, ms)); }

void Trace::handlerDone(std::string_view timer) {
    record(TraceClock::now(), format("done %.*s", static_cast<int>(timer.size()), timer.data()));
}

void Trace::input(std::string_view kind, int a, int b) {
    record(TraceClock::now(), format("%.*s %d %d", static_cast<int>(kind.size()), kind.data(), a, b));
}

void Trace::padKey(int deviceKey, bool down) {
    record(TraceClock::now(), format("%s %d", down ? "pad-down" : "pad-up", deviceKey));
}

void Trace::itemChanged(std::string_view item) {
    record(TraceClock::now(), format("change %.*s", static_cast<int>(item.size()), item.data()));
}

void Trace::paint(TraceClock::time_point begin, const QRegion& region) {
    // The end is read before the rectangles are formatted, so that work does not count as
    // painting. The line starts with the end and carries the begin as a field: "5000000 paint
    // 2000000 0,0,10,10" is a paint of 3 ms.
    const auto end = TraceClock::now();
    std::string fields = "paint " + std::to_string(since(begin));
    for (const QRect& r : region) fields += format(" %d,%d,%d,%d", r.x(), r.y(), r.width(), r.height());
    record(end, fields);
}

void Trace::exposed(std::string_view title, TraceClock::time_point begin) {
    const auto end = TraceClock::now();
    // Titles have spaces; the begin time goes first so the title can run to the end.
    record(end, "exposed " + std::to_string(since(begin)) + ' ' + std::string(title));
}

}  // namespace drivers
