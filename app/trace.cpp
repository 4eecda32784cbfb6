// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRegion>
#include <QWindow>

#include <cinttypes>
#include <string>

namespace app {
namespace {

using std::chrono::duration_cast;
using std::chrono::nanoseconds;

// Times each expose of a window from its arrival to the end of its handling,
// which paints the window and flushes it to the display.
class ExposeWatcher final : public QObject {
public:
    explicit ExposeWatcher(Trace& trace) : trace_(trace) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The sendEvent() below passes through this same filter; inside_ lets that second pass go
        // on to the window instead of recursing. An expose of another window that arrives
        // meanwhile is delivered untimed.
        if (event->type() != QEvent::Expose || inside_) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        // An expose event also comes when a window stops being exposed; there is nothing to paint
        // then, so it is left to normal delivery.
        if (!window || !window->isExposed()) return false;
        const auto begin = TraceClock::now();
        inside_ = true;
        QCoreApplication::sendEvent(watched, event);
        inside_ = false;
        trace_.exposed(window->title().toStdString(), begin);
        return true;  // delivered just above
    }

private:
    Trace& trace_;
    bool inside_ = false;
};

}  // namespace

// Returns null both when no trace is asked for and when the file cannot be opened, so callers need
// only test the pointer. An existing file at that path is emptied.
std::unique_ptr<Trace> Trace::fromEnvironment(TraceClock::time_point origin) {
    const QByteArray path = qgetenv("KESTRUNE_TRACE");
    if (path.isEmpty()) return nullptr;
    std::FILE* out = std::fopen(path.constData(), "w");
    if (!out) {
        std::fprintf(stderr, "KESTRUNE_TRACE: cannot write %s\n", path.constData());
        return nullptr;
    }
    return std::make_unique<Trace>(out, origin);
}

// Takes over the open file, which the destructor closes. The expose watcher is installed only if
// the application object already exists; a trace made before it records no exposes.
Trace::Trace(std::FILE* out, TraceClock::time_point origin) : out_(out), origin_(origin) {
    // Line buffering hands each finished line on at its newline, so little is lost if the program
    // ends abruptly. The mode has to be set before the first write.
    std::setvbuf(out_, nullptr, _IOLBF, 4096);
    // The realtime pair lets a launcher's clock, read before exec, be compared.
    const auto monotonic = duration_cast<nanoseconds>(origin_.time_since_epoch()).count();
    // Subtracting the time elapsed since the origin gives the wall clock at the origin itself: if
    // the origin was 2 s ago and the clock now reads 1000 s, 998 s is written, in nanoseconds.
    const auto realtime = duration_cast<nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count() -
                          since(TraceClock::now());
    std::fprintf(out_, "# origin monotonic_ns=%lld realtime_ns=%lld\n", static_cast<long long>(monotonic),
                 static_cast<long long>(realtime));
    if (auto* application = QCoreApplication::instance()) {
        exposeWatcher_ = std::make_unique<ExposeWatcher>(*this);
        application->installEventFilter(exposeWatcher_.get());
    }
}

Trace::~Trace() {
    // The watcher goes first, which also takes it off the application, so that no expose can write
    // to the closed file.
    exposeWatcher_.reset();
    std::fclose(out_);
}

// Nanoseconds from the origin, the first field of each event line; negative for a moment before
// the origin.
std::int64_t Trace::since(TraceClock::time_point t) const {
    return duration_cast<nanoseconds>(t - origin_).count();
}

void Trace::line(const char* text, std::size_t size) {
    std::fwrite(text, 1, size, out_);
}

// Writes the actual time in nanoseconds and the nominal one in milliseconds. With both counted
// from the same origin, "250300000 fire TimerGioco 250" is a firing 0.3 ms late.
void Trace::timerFired(std::string_view timer, std::int64_t nominalMs) {
    char buf[160];
    // A string_view need not end in a null character, so the name is printed with an explicit
    // length, here and in the similar lines below.
    const int n = std::snprintf(buf, sizeof buf, "%" PRId64 " fire %.*s %" PRId64 "\n", since(TraceClock::now()),
                                static_cast<int>(timer.size()), timer.data(), nominalMs);
    line(buf, static_cast<std::size_t>(n));
}

// Pairs with the "fire" line of the same timer; the difference of their times is how long the
// handler ran.
void Trace::handlerDone(std::string_view timer) {
    char buf[160];
    const int n = std::snprintf(buf, sizeof buf, "%" PRId64 " done %.*s\n", since(TraceClock::now()),
                                static_cast<int>(timer.size()), timer.data());
    line(buf, static_cast<std::size_t>(n));
}

// The meaning of the two numbers depends on the kind and is left to the caller; they are written
// as given.
void Trace::input(std::string_view kind, int a, int b) {
    char buf[160];
    const int n = std::snprintf(buf, sizeof buf, "%" PRId64 " %.*s %d %d\n", since(TraceClock::now()),
                                static_cast<int>(kind.size()), kind.data(), a, b);
    line(buf, static_cast<std::size_t>(n));
}

void Trace::padKey(int deviceKey, bool down) {
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%" PRId64 " %s %d\n", since(TraceClock::now()),
                                down ? "pad-down" : "pad-up", deviceKey);
    line(buf, static_cast<std::size_t>(n));
}

void Trace::itemChanged(std::string_view item) {
    char buf[160];
    const int n = std::snprintf(buf, sizeof buf, "%" PRId64 " change %.*s\n", since(TraceClock::now()),
                                static_cast<int>(item.size()), item.data());
    line(buf, static_cast<std::size_t>(n));
}

// The end time is taken before the text is built, so formatting does not count as painting. The
// line holds end, begin and then x,y,width,height for each rectangle: "900 paint 400 0,0,20,30"
// took 500 ns.
void Trace::paint(TraceClock::time_point begin, const QRegion& region) {
    const auto end = TraceClock::now();
    // A region can have any number of rectangles, so the line grows in a string rather than a
    // fixed buffer.
    std::string text = std::to_string(since(end)) + " paint " + std::to_string(since(begin));
    for (const QRect& r : region) {
        text += ' ' + std::to_string(r.x()) + ',' + std::to_string(r.y()) + ',' + std::to_string(r.width()) + ',' +
                std::to_string(r.height());
    }
    text += '\n';
    line(text.data(), text.size());
}

// Called once the window has handled the event, so end minus begin covers the whole delivery,
// including paints logged in between.
void Trace::exposed(std::string_view title, TraceClock::time_point begin) {
    const auto end = TraceClock::now();
    // Titles have spaces; the begin time goes first so the title can run to the end.
    std::string text =
        std::to_string(since(end)) + " exposed " + std::to_string(since(begin)) + ' ' + std::string(title) + '\n';
    line(text.data(), text.size());
}

}  // namespace app
