// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/come_forward.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace drivers {
namespace {

// False where the path does not fit a socket address.
bool addressOf(const QString& path, sockaddr_un& address) {
    const QByteArray bytes = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (bytes.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

}  // namespace

QString comeForwardName(qint64 pid) {
    const QString name = QStringLiteral("kestrune-come-forward-%1").arg(pid);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) return QDir(runtime).filePath(name);
    // The temporary folder is every user's: the name tells whose it is.
    return QDir(QDir::tempPath()).filePath(QStringLiteral("kestrune-come-forward-%1-%2").arg(getuid()).arg(pid));
}

ComeForwardListener::ComeForwardListener(std::function<void()> onAsked)
    : path_(comeForwardName(QCoreApplication::applicationPid())), onAsked_(std::move(onAsked)) {
    sockaddr_un address;
    if (!addressOf(path_, address)) return;
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    // A socket left under this id by an ended process would refuse the name.
    ::unlink(address.sun_path);
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd_, SOMAXCONN) != 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { takeRequests(); });
}

ComeForwardListener::~ComeForwardListener() {
    if (fd_ < 0) return;
    notifier_.reset();
    ::close(fd_);
    ::unlink(QFile::encodeName(path_).constData());
}

void ComeForwardListener::takeRequests() {
    for (;;) {
        const int asker = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (asker < 0) return;
        ::close(asker);
        onAsked_();
    }
}

bool askToComeForward(qint64 pid) {
    sockaddr_un address;
    if (!addressOf(comeForwardName(pid), address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // A local connection is made or refused at once; the limit only bounds a listener too busy to take it.
    const timeval limit{0, 200'000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const bool asked = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return asked;
}

}  // namespace drivers
