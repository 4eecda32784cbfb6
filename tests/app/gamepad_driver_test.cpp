// SPDX-License-Identifier: GPL-3.0-or-later
// The pads in the event loop: a pad with a device node is read when its node
// has input, and never on the timer; a pad without one is polled. A FIFO
// stands in for the node (a byte written is an event arriving).
#include "drivers/gamepad_driver.h"

#include <QTest>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/virtual_pad.h"
#include "game/input.h"

namespace {

struct Fifo {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kestrune_pad_" + std::to_string(::getpid()) + ".fifo");
    int writer = -1;
    Fifo() { ::mkfifo(path.c_str(), 0600); }
    ~Fifo() {
        end();
        std::filesystem::remove(path);
    }
    // A writer needs a reader: opened once the driver reads the FIFO.
    void input() {
        if (writer < 0) writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        ASSERT_EQ(::write(writer, "x", 1), 1);
    }
    // The node's end, as when its pad is pulled out.
    void end() {
        if (writer >= 0) ::close(writer);
        writer = -1;
    }
    int unread() const {
        int n = 0;
        ::ioctl(writer, FIONREAD, &n);
        return n;
    }
};

// A virtual pad plugged in before the driver starts, so its first look finds it.
struct Rig {
    drivers::Gamepads sdl;  // SDL's pads started, so the virtual pad can be made
    testing_support::VirtualPad pad;
    Fifo fifo;
    std::vector<std::string> events;
    drivers::GamepadDriver driver;

    explicit Rig(const drivers::GamepadDriver::NodeOf& nodeOf)
        : driver(frontend::InputBindings({.padButton = drivers::padButton}), [this](int key, bool down) {
              events.push_back((down ? "down " : "up ") + std::to_string(key));
          }, nodeOf) {}
    // The FIFO for the virtual pad.
    Rig() : Rig([this](int id) { return id == pad.id() ? fifo.path.string() : ""; }) {}

    bool waitForEvents(std::size_t n) {
        return QTest::qWaitFor([&] { return events.size() >= n; }, 2000);
    }
};

const std::string kDownA = "down " + std::to_string(game::kVkGameA);
const std::string kUpA = "up " + std::to_string(game::kVkGameA);

TEST(GamepadDriver, APadWithANodeIsReadWhenTheNodeHasInputAndNotOnTheTimer) {
    Rig rig;
    ASSERT_NE(rig.pad.joystick(), nullptr) << SDL_GetError();
    rig.pad.button(SDL_CONTROLLER_BUTTON_A, true);
    QTest::qWait(5 * drivers::GamepadDriver::kPollMs);
    EXPECT_TRUE(rig.events.empty()) << "polled with no input on the node";

    rig.fifo.input();
    ASSERT_TRUE(rig.waitForEvents(1));
    EXPECT_EQ(rig.fifo.unread(), 0) << "the node's input was left there: the loop would wake again at once";
    // Held, nothing is read and nothing repeats.
    QTest::qWait(5 * drivers::GamepadDriver::kPollMs);
    rig.pad.button(SDL_CONTROLLER_BUTTON_A, false);
    rig.fifo.input();
    ASSERT_TRUE(rig.waitForEvents(2));
    EXPECT_EQ(rig.events, (std::vector<std::string>{kDownA, kUpA}));
}

TEST(GamepadDriver, APadPulledOutWhileHoldingLetsGoWhenItsNodeEnds) {
    Rig rig;
    rig.pad.button(SDL_CONTROLLER_BUTTON_A, true);
    rig.fifo.input();
    ASSERT_TRUE(rig.waitForEvents(1));
    rig.pad.detach();
    rig.fifo.end();
    ASSERT_TRUE(rig.waitForEvents(2));
    EXPECT_EQ(rig.events, (std::vector<std::string>{kDownA, kUpA}));
}

TEST(GamepadDriver, APadWithoutANodeToWatchIsPolled) {
    const std::pair<const char*, drivers::GamepadDriver::NodeOf> cases[] = {
        {"SDL's own path: none for a virtual pad", &drivers::Gamepads::node},
        {"a node that cannot be opened", [](int) { return std::string("/nonexistent/event0"); }},
    };
    for (const auto& [what, nodeOf] : cases) {
        SCOPED_TRACE(what);
        Rig rig(nodeOf);
        rig.pad.button(SDL_CONTROLLER_BUTTON_A, true);
        ASSERT_TRUE(rig.waitForEvents(1));
        rig.pad.button(SDL_CONTROLLER_BUTTON_A, false);
        ASSERT_TRUE(rig.waitForEvents(2));
        EXPECT_EQ(rig.events, (std::vector<std::string>{kDownA, kUpA}));
    }
}

}  // namespace
