// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/node_watcher.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace drivers {

NodeWatcher::NodeWatcher(std::function<void()> readable) : readable_(std::move(readable)) {}

NodeWatcher::~NodeWatcher() {
    while (!nodes_.empty()) forget(nodes_.begin());
}

bool NodeWatcher::watchOnly(const std::set<std::string>& paths) {
    for (auto it = nodes_.begin(); it != nodes_.end();) {
        auto next = std::next(it);
        if (!paths.count(it->first)) forget(it);
        it = next;
    }
    bool all = true;
    for (const std::string& path : paths) {
        if (nodes_.count(path)) continue;
        // Read-only: SDL keeps its own reader and does the pad's work.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            all = false;
            continue;
        }
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this, path] { drain(path); });
        nodes_[path] = Node{fd, notifier};
    }
    return all;
}

void NodeWatcher::drain(const std::string& path) {
    const auto it = nodes_.find(path);
    if (it == nodes_.end()) return;
    // Emptied every time, or the event loop would wake again at once. Evdev
    // reads whole events only; this holds 170 of them.
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(it->second.fd, buffer, sizeof buffer);
        if (n > 0) continue;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) break;
        // The pad was pulled out (ENODEV) or the node has ended: it would
        // stay readable for ever. SDL sees the pad go at the next poll.
        forget(it);
        break;
    }
    readable_();
}

void NodeWatcher::forget(std::map<std::string, Node>::iterator it) {
    // Off first: the event loop must not watch a closed descriptor. Deleted
    // later, as this may run inside that notifier's own signal.
    it->second.notifier->setEnabled(false);
    it->second.notifier->deleteLater();
    ::close(it->second.fd);
    nodes_.erase(it);
}

}  // namespace drivers
