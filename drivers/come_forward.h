// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the simulator asks a program it started (the manual) to bring its
// window to the front. The program listens on a local socket named after its
// own process id and private to the user; a connection is the request, and
// nothing is read from it. Where nobody listens under that id, nothing happens.
// Plain POSIX sockets: the program loads no networking library for the one
// request a press of F4 makes.
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace drivers {

// The socket's path for the process `pid`: in the user's runtime folder, or
// with the user's id in the temporary folder where there is none.
QString comeForwardName(qint64 pid);

// Listens for this process; `onAsked` runs in the event loop for each request.
// Where it cannot listen (the name taken), nobody can ask, and that is all.
class ComeForwardListener {
public:
    explicit ComeForwardListener(std::function<void()> onAsked);
    ~ComeForwardListener();
    ComeForwardListener(const ComeForwardListener&) = delete;
    ComeForwardListener& operator=(const ComeForwardListener&) = delete;

private:
    void takeRequests();
    int fd_ = -1;
    QString path_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> onAsked_;
};

// Asks the process `pid` to come forward: false where nobody listens for it.
bool askToComeForward(qint64 pid);

}  // namespace drivers
