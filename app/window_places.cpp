// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_places.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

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

}  // namespace app
