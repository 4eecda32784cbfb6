// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the pads in the event loop without costing an idle program anything.
// A pad with a device node is read when its node has input (NodeWatcher);
// only a pad without one is polled, every kPollMs. A change in /dev/input (a
// pad plugged in or pulled out) is the cue to look for pads again.
#include <QObject>
#include <QTimer>

#include <functional>
#include <string>

#include "drivers/gamepad.h"
#include "drivers/node_watcher.h"

class QFileSystemWatcher;

namespace drivers {

class GamepadDriver final : public QObject {
public:
    // The device node of the pad with this SDL instance id, "" for none.
    using NodeOf = std::function<std::string(int id)>;

    GamepadDriver(const frontend::InputBindings& bindings, Gamepads::KeyEvent event, NodeOf nodeOf = &Gamepads::node);
    ~GamepadDriver() override;

    static constexpr int kPollMs = 8;

    void setBindings(const frontend::InputBindings& bindings) { pads_.setBindings(bindings); }
    // A button went down, whatever it is bound to (Keys... waiting for one).
    Gamepads::ButtonDown onButtonDown;

private:
    void poll();
    // First: it ends SDL's pads after everything below has let go of them.
    Gamepads pads_;
    Gamepads::KeyEvent event_;
    NodeOf nodeOf_;
    NodeWatcher nodes_;
    QTimer timer_;
    QFileSystemWatcher* plugWatcher_ = nullptr;
};

}  // namespace drivers
