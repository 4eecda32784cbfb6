// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the simulator asks a program it started (the manual) to bring its
// window to the front. The program listens on a local socket named after its
// own process id and private to the user; a connection is the request, and
// nothing is read from it. Where nobody listens under that id, nothing happens.
#include <QLocalServer>

#include <functional>

namespace drivers {

// The socket's name for the process `pid`: in the user's runtime folder, or
// with the user's id in the temporary folder where there is none.
QString comeForwardName(qint64 pid);

// Listens for this process; `onAsked` runs in the event loop for each request.
// Where it cannot listen (the name taken), nobody can ask, and that is all.
class ComeForwardListener {
public:
    explicit ComeForwardListener(std::function<void()> onAsked);

private:
    QLocalServer server_;
    std::function<void()> onAsked_;
};

// Asks the process `pid` to come forward: false where nobody listens for it.
bool askToComeForward(qint64 pid);

}  // namespace drivers
