// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/view_commands.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using frontend::Command;

// Writes down what the window was asked to do.
struct FakeWindow final : frontend::ZoomableWindow {
    bool full = false;
    // Each request adds a word and a space, so one comparison covers which requests came, how many
    // and in what order.
    std::string asked;
    bool fullScreen() const override { return full; }
    void setFullScreen(bool on) override {
        full = on;
        asked += on ? "full " : "windowed ";
    }
    void stepZoom(int direction) override { asked += direction > 0 ? "in " : "out "; }
    void setZoom(int percent) override { asked += std::to_string(percent) + " "; }
};

TEST(ViewCommands, TheViewsOwnAreCarriedOutAndEscLeavesFullScreenBeforeItEnds) {
    struct Case {
        Command command;
        bool fullScreen;
        bool handled;
        const char* asked;
    };
    // A false result with nothing asked leaves the command to the caller. That is how Exit gets
    // two outcomes: from full screen it is used up by going back to a window, and from a window it
    // is passed on.
    const Case cases[] = {
        {Command::FullScreen, false, true, "full "},
        {Command::FullScreen, true, true, "windowed "},
        {Command::ZoomIn, false, true, "in "},
        {Command::ZoomOut, false, true, "out "},
        {Command::ZoomReset, false, true, "100 "},
        // Esc: full screen first, the program's end only from a window.
        {Command::Exit, true, true, "windowed "},
        {Command::Exit, false, false, ""},
        {Command::About, true, false, ""},
        {Command::Screenshot, false, false, ""},
    };
    for (const Case& c : cases) {
        FakeWindow window;
        window.full = c.fullScreen;
        EXPECT_EQ(frontend::runViewCommand(c.command, window), c.handled) << static_cast<int>(c.command);
        EXPECT_EQ(window.asked, c.asked) << static_cast<int>(c.command);
    }
}

TEST(ViewCommands, AWheelStepsOncePerWholeNotchKeepingThePartTurnEitherWay) {
    FakeWindow window;
    // One object for all the turns, because the part of a notch left over is kept in it.
    frontend::WheelTurn wheel;
    wheel.turn(60, window);  // a touchpad's half notch
    EXPECT_EQ(window.asked, "");
    wheel.turn(60, window);
    EXPECT_EQ(window.asked, "in ");
    // A whole notch is 120, so -300 gives two steps of -120 and keeps -60. The next -60 completes
    // the third step.
    wheel.turn(-300, window);  // two and a half down
    EXPECT_EQ(window.asked, "in out out ");
    wheel.turn(-60, window);  // the half kept makes a third
    EXPECT_EQ(window.asked, "in out out out ");
}

}  // namespace
