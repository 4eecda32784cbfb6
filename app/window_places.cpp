// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_places.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "frontend/window_place.h"

namespace app {
namespace {

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

class KeyboardBack final : public QObject {
public:
    KeyboardBack(QWidget& window, QWidget& device) : QObject(&window), device_(&device) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Told before the window goes, while it still has the keyboard; our
        // windows never refuse to close.
        if (event->type() == QEvent::Close && device_ && device_->isVisible() &&
            static_cast<QWidget*>(watched)->isActiveWindow())
            device_->activateWindow();
        return false;
    }

private:
    QPointer<QWidget> device_;
};

class RepaintOnState final : public QObject {
public:
    explicit RepaintOnState(QWidget& widget) : QObject(&widget), widget_(widget) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) widget_.update();
        return false;
    }

private:
    QWidget& widget_;
};

}  // namespace

bool programPlacesWindows() { return !onWayland(); }
bool programKeepsWindowsOnTop() { return !onWayland(); }

std::vector<lcd::Rect> freeAreas() {
    std::vector<lcd::Rect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas.push_back(toRect(screen->availableGeometry()));
    return areas;
}

void placeOver(QWidget& window, const QWidget& over) {
    if (!programPlacesWindows()) return;
    // The frame's size where it is known (a window shown before), else the
    // client's: a frame's few pixels do not take a window off the screen.
    const QSize size = window.frameGeometry().size().expandedTo(window.size());
    const lcd::Rect place = frontend::centredOver(size.width(), size.height(), toRect(over.frameGeometry()), freeAreas());
    window.move(place.left, place.top);
}

void keyboardBackOnClose(QWidget& window, QWidget& device) { new KeyboardBack(window, device); }

void repaintOnEachWindowState(QWidget& widget) {
    // Both the widget's own change and the one the platform reports.
    auto* repaint = new RepaintOnState(widget);
    widget.installEventFilter(repaint);
    if (QWindow* window = widget.windowHandle()) window->installEventFilter(repaint);
}

}  // namespace app
