// SPDX-License-Identifier: GPL-3.0-or-later
#include "perf/bench_pad.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <sstream>

#include "drivers/sdl_subsystem.h"
#include "support/virtual_pad.h"

namespace bench {

struct BenchPad::Parts {
    // First, so SDL's game controllers end after the pad.
    drivers::SdlSubsystem controllers{SDL_INIT_GAMECONTROLLER};
    testing_support::VirtualPad pad;
    std::string node;
    // Read and write ends of our own: opening a FIFO so does not wait for the
    // other side, and the commands' FIFO does not read as ended (and stay
    // readable) each time the script's writer closes.
    int commands = -1;
    int nodeWriter = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    std::string partial;  // a line not yet ended

    ~Parts() {
        notifier.reset();
        for (int fd : {commands, nodeWriter})
            if (fd >= 0) ::close(fd);
        if (!node.empty()) ::unlink(node.c_str());
    }

    void readCommands() {
        char buffer[512];
        for (;;) {
            const ssize_t n = ::read(commands, buffer, sizeof buffer);
            if (n > 0) {
                partial.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            break;
        }
        bool pressed = false;
        for (auto end = partial.find('\n'); end != std::string::npos; end = partial.find('\n')) {
            std::istringstream line(partial.substr(0, end));
            partial.erase(0, end + 1);
            std::string action, name;
            line >> action >> name;
            const auto button = SDL_GameControllerGetButtonFromString(name.c_str());
            if ((action != "down" && action != "up") || button == SDL_CONTROLLER_BUTTON_INVALID) {
                std::fprintf(stderr, "KESTRUNE_BENCH_PAD: not a command: %s %s\n", action.c_str(), name.c_str());
                continue;
            }
            pad.button(button, action == "down");
            pressed = true;
        }
        // The pad's node has input, as a real pad's has after a press.
        if (pressed && ::write(nodeWriter, "x", 1) < 0) std::perror("KESTRUNE_BENCH_PAD: node");
    }
};

BenchPad::BenchPad(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
BenchPad::~BenchPad() = default;

std::unique_ptr<BenchPad> BenchPad::fromEnvironment() {
    const QByteArray fifo = qgetenv("KESTRUNE_BENCH_PAD");
    if (fifo.isEmpty()) return nullptr;
    auto parts = std::make_unique<Parts>();
    if (!parts->pad.joystick()) {
        std::fprintf(stderr, "KESTRUNE_BENCH_PAD: no virtual pad: %s\n", SDL_GetError());
        return nullptr;
    }
    const std::string node = fifo.toStdString() + ".node";
    ::unlink(node.c_str());
    parts->commands = ::open(fifo.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (parts->commands < 0 || ::mkfifo(node.c_str(), 0600) != 0) {
        // The pad stays, without a node: polled, as virtual pads are.
        std::fprintf(stderr, "KESTRUNE_BENCH_PAD: cannot use %s\n", fifo.constData());
        return std::unique_ptr<BenchPad>(new BenchPad(std::move(parts)));
    }
    parts->node = node;
    parts->nodeWriter = ::open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    Parts* p = parts.get();
    parts->notifier = std::make_unique<QSocketNotifier>(parts->commands, QSocketNotifier::Read);
    QObject::connect(parts->notifier.get(), &QSocketNotifier::activated, [p] { p->readCommands(); });
    return std::unique_ptr<BenchPad>(new BenchPad(std::move(parts)));
}

std::string BenchPad::nodeOf(int id) const { return id == parts_->pad.id() ? parts_->node : std::string(); }

}  // namespace bench
