// SPDX-License-Identifier: GPL-3.0-or-later
// A synthetic minute of play for the program's timer driver: one timer at a
// fixed interval repaints a segment-sized rectangle of a 766 x 416 window at
// each firing, and nothing else happens. It isolates the driver and the event
// loop from the game, so the firing error at 109 ms and at 170 ms can be taken
// for a full minute whatever the game would do. Run it under Xvfb with
// KESTRUNE_TRACE naming the trace file; trace_report reads the firings.
// Usage: driver_bench <interval_ms> <seconds>
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

#include "art/colour_pictures.h"
#include "drivers/timer_driver.h"
#include "lcd/catalogue.h"

namespace {

class Canvas final : public QWidget {
public:
    Canvas() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(lcd::kOpenedWidth, lcd::kHeight);
    }
    bool lit = false;
    static QRect segment() { return {233, 92, 22, 30}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(art::kWindowBackground));
        if (lit) p.fillRect(segment(), Qt::black);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int interval = argc > 1 ? std::atoi(argv[1]) : 109;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 60;
    if (interval <= 0 || seconds <= 0) return 2;

    Canvas canvas;
    canvas.show();

    platform::TimerScheduler scheduler;
    platform::Timer tick(scheduler, "Tick", interval);
    platform::Timer end(scheduler, "End", seconds * 1000);
    const auto origin = drivers::TraceClock::now();
    const auto trace = drivers::Trace::fromEnvironment(origin);
    frontend::DeviceClock clock(scheduler);
    drivers::TimerDriver driver(clock, origin, trace.get());
    tick.setHandler([&] {
        canvas.lit = !canvas.lit;
        canvas.update(Canvas::segment());
    });
    end.setHandler([&] { application.quit(); });
    driver.dispatch([&] {
        tick.setEnabled(true);
        end.setEnabled(true);
    });
    return application.exec();
}
