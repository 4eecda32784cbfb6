// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/gamepad_driver.h"

#include <QFileSystemWatcher>

#include <set>

namespace drivers {

GamepadDriver::GamepadDriver(const frontend::InputBindings& bindings, Gamepads::KeyEvent event, NodeOf nodeOf)
    : pads_(bindings), event_(std::move(event)), nodeOf_(std::move(nodeOf)), nodes_([this] { poll(); }) {
    timer_.setInterval(kPollMs);
    connect(&timer_, &QTimer::timeout, this, &GamepadDriver::poll);
    // A pad plugged in makes a device node there; SDL may see it a moment
    // later, once the system has set it up, so it is asked again shortly.
    plugWatcher_ = new QFileSystemWatcher(this);
    if (plugWatcher_->addPath(QStringLiteral("/dev/input"))) {
        connect(plugWatcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
            poll();
            for (int ms : {250, 1000}) QTimer::singleShot(ms, this, &GamepadDriver::poll);
        });
    }
    poll();
}

GamepadDriver::~GamepadDriver() = default;

void GamepadDriver::poll() {
    pads_.poll(event_, onButtonDown);
    // SDL keeps each pad's state, held buttons included, and a release is
    // input on the node like a press: nothing needs looking at in between.
    std::set<std::string> watched;
    bool unwatched = false;
    for (int id : pads_.attached()) {
        std::string node = nodeOf_(id);
        if (node.empty()) unwatched = true;
        else watched.insert(std::move(node));
    }
    if (!nodes_.watchOnly(watched)) unwatched = true;
    if (!unwatched) timer_.stop();
    else if (!timer_.isActive()) timer_.start();
}

}  // namespace drivers
