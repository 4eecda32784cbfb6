// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/view_commands.h"

#include "frontend/zoom.h"

namespace frontend {

namespace {
// Turns view commands and wheel movement into calls on the shell's window.
constexpr int kNotch = 120;
}

bool runViewCommand(Command command, ZoomableWindow& window) {
    switch (command) {
        case Command::FullScreen: window.setFullScreen(!window.fullScreen()); return true;
        case Command::ZoomIn: window.stepZoom(+1); return true;
        case Command::ZoomOut: window.stepZoom(-1); return true;
        case Command::ZoomReset: window.setZoom(kNoZoom); return true;
        case Command::Exit:
            // Outside full screen, Exit is reported as not carried out, which leaves it to the
            // caller.
            if (!window.fullScreen()) return false;
            window.setFullScreen(false);
            return true;
        default: return false;
    }
}

void WheelTurn::turn(int delta, ZoomableWindow& window) {
    turn_ += delta;
    // Whole notches are taken off and the rest waits for the next turn: 100, then 50, makes one
    // step and leaves 30.
    for (; turn_ >= kNotch; turn_ -= kNotch) window.stepZoom(+1);
    for (; turn_ <= -kNotch; turn_ += kNotch) window.stepZoom(-1);
}

}  // namespace frontend
