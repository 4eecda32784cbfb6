#pragma once
// The device window: draws what the device's screen holds and forwards mouse
// and key events to it. It keeps no game state of its own.
#include <QWidget>

#include <functional>
#include <memory>

#include "app/key_repeat_filter.h"
#include "app/picture_set.h"
#include "app/timer_driver.h"
#include "device/device_window.h"

namespace app {

class Form1 final : public QWidget, public device::WindowHost, public lcd::ScreenListener {
public:
    Form1(const PictureSet& pictures, game::Collaborators collaborators);
    ~Form1() override;

    device::DeviceWindow& logic() { return logic_; }
    TimerDriver& driver() { return driver_; }

    // Runs FormCreate and shows the window at its place off screen.
    void create();
    // The splash window's PLAY, with the screen the window is on.
    void centreOnScreen();

    // Right-click menu; the owner of the menu connects it.
    std::function<void(const QPoint& globalPos)> onContextMenu;

    // device::WindowHost
    void setClientWidth(int width) override;
    int left() const override { return left_; }
    int top() const override { return top_; }
    void moveTo(int left, int top) override;

    // lcd::ScreenListener
    void itemChanged(lcd::Item item) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The device window is the main window: the program ends when it closes.
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The point in client coordinates, from the global position and the place
    // the window was last moved to: exact while the window moves under the mouse.
    QPoint clientPoint(const QMouseEvent* event) const;
    void updateCursor(const QPoint& client);

    const PictureSet& pictures_;
    device::DeviceWindow logic_;
    // The scheduler's millisecond 0, from which the trace counts too.
    const TraceClock::time_point origin_ = TraceClock::now();
    // The trace the environment asked for, or nullptr.
    const std::unique_ptr<Trace> trace_ = Trace::fromEnvironment(origin_);
    TimerDriver driver_;
    KeyRepeatFilter keys_;
    int left_ = device::kInitialLeft;
    int top_ = device::kInitialTop;
};

}  // namespace app
