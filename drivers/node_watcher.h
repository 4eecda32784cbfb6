// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wakes the program when a pad has input. A pad's device node (evdev's
// /dev/input/event5) hands every event to every reader, so a reader of our
// own, watched by the event loop, becomes readable whenever SDL's does: the
// pad is then read at once, and not at all while it is left alone.
#include <QObject>

#include <functional>
#include <map>
#include <set>
#include <string>

class QSocketNotifier;

namespace drivers {

class NodeWatcher final : public QObject {
public:
    // `readable` runs once a node's waiting input has been read and dropped.
    explicit NodeWatcher(std::function<void()> readable);
    ~NodeWatcher() override;
    NodeWatcher(const NodeWatcher&) = delete;
    NodeWatcher& operator=(const NodeWatcher&) = delete;

    // Watches these nodes and stops watching any other. False when one of
    // them cannot be opened: that one is not watched.
    bool watchOnly(const std::set<std::string>& paths);

private:
    struct Node {
        int fd = -1;
        QSocketNotifier* notifier = nullptr;
    };
    void drain(const std::string& path);
    void forget(std::map<std::string, Node>::iterator it);

    std::function<void()> readable_;
    std::map<std::string, Node> nodes_;
};

}  // namespace drivers
