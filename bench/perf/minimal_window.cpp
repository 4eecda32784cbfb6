// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up time and memory: the least a Qt Widgets program
// does to show one 766 x 416 window, with the same trace of when its window is
// first on screen (KESTRUNE_TRACE) as the simulator.
// Usage: minimal_window [milliseconds to stay open, 2000 if not given]
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

#include "drivers/trace.h"

namespace {

class Window final : public QWidget {
public:
    Window() {
        setWindowTitle(QStringLiteral("Minimal"));
        setFixedSize(766, 416);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x45, 0x3D, 0x44)); }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const auto trace = drivers::Trace::fromEnvironment(drivers::TraceClock::now());
    Window window;
    window.show();
    QTimer::singleShot(argc > 1 ? std::atoi(argv[1]) : 2000, &application, &QApplication::quit);
    return application.exec();
}
