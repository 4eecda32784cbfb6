// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bench_pad.h"

#include <QByteArray>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <sstream>

#include "app/virtual_pad.h"

namespace app {
namespace {

struct BenchPad {
    std::string fifo;
    VirtualPad pad;
    // A writer of our own, so the FIFO does not read as ended (and stay
    // readable) each time the script's writer closes.
    int writer = -1;
    std::string partial;  // a line not yet ended

    ~BenchPad() {
        if (writer >= 0) ::close(writer);
    }

    void apply(std::string_view bytes) {
        partial.append(bytes);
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
        }
    }
};

}  // namespace

void standInBenchPad(GamepadDriver::NodeOf& nodeOf, NodeWatcher& nodes) {
    const QByteArray fifo = qgetenv("KESTRUNE_BENCH_PAD");
    if (fifo.isEmpty()) return;
    auto bench = std::make_shared<BenchPad>();
    if (!bench->pad.joystick()) {
        std::fprintf(stderr, "KESTRUNE_BENCH_PAD: no virtual pad: %s\n", SDL_GetError());
        return;
    }
    bench->fifo = fifo.toStdString();
    // Read and write: opening a FIFO so does not wait for a reader.
    bench->writer = ::open(fifo.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    nodeOf = [bench, next = std::move(nodeOf)](int id) { return id == bench->pad.id() ? bench->fifo : next(id); };
    nodes.received = [bench](const std::string& path, std::string_view bytes) {
        if (path == bench->fifo) bench->apply(bytes);
    };
}

}  // namespace app
