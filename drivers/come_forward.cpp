// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/come_forward.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalSocket>

#include <unistd.h>

namespace drivers {

QString comeForwardName(qint64 pid) {
    const QString name = QStringLiteral("kestrune-come-forward-%1").arg(pid);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) return QDir(runtime).filePath(name);
    // A bare name is made in the temporary folder, which every user shares.
    return QStringLiteral("kestrune-come-forward-%1-%2").arg(getuid()).arg(pid);
}

ComeForwardListener::ComeForwardListener(std::function<void()> onAsked) : onAsked_(std::move(onAsked)) {
    const QString name = comeForwardName(QCoreApplication::applicationPid());
    // A socket left under this id by an ended process would refuse the name.
    QLocalServer::removeServer(name);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket* asker = server_.nextPendingConnection()) {
            asker->abort();
            asker->deleteLater();
            onAsked_();
        }
    });
}

bool askToComeForward(qint64 pid) {
    QLocalSocket socket;
    socket.connectToServer(comeForwardName(pid), QIODevice::WriteOnly);
    // A local connection is made or refused at once; the wait only bounds a listener too busy to take it.
    const bool asked = socket.waitForConnected(200);
    socket.abort();
    return asked;
}

}  // namespace drivers
