// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view's commands as every desktop shell carries them out: full screen,
// the zoom's steps and its reset, Esc leaving full screen before it ends the
// program, and the wheel's notches. The shell's window does the work.
#include "frontend/input_bindings.h"

namespace frontend {

class ZoomableWindow {
public:
    virtual bool fullScreen() const = 0;
    virtual void setFullScreen(bool on) = 0;
    // One step larger (+1) or smaller (-1), never past what the screen holds.
    virtual void stepZoom(int direction) = 0;
    virtual void setZoom(int percent) = 0;

protected:
    ~ZoomableWindow() = default;
};

// Carries out `command` where it is the view's, and Exit in full screen,
// which leaves it first as in every full-screen program: whether it did.
// The other commands are the shell's own.
bool runViewCommand(Command command, ZoomableWindow& window);

// The zoom by the wheel (with Ctrl): a step per notch, larger turning up.
// A wheel's turn comes in its units (120 to a notch, as Windows and Qt
// count): fine-grained wheels and touchpads add up to whole notches.
class WheelTurn {
public:
    void turn(int delta, ZoomableWindow& window);

private:
    int turn_ = 0;
};

}  // namespace frontend
