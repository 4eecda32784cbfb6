// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The composition root: builds the program's every part and passes each the
// others it needs, then runs the event loop. The product's main passes no
// seams; a measurement main (bench/perf) passes its hooks through them.
#include <functional>

#include "drivers/gamepad_driver.h"

namespace app {

class Form1;

struct Seams {
    // Runs once the device window is built, before the pads and the event loop.
    std::function<void(Form1&)> deviceWindowBuilt;
    // Where a pad's device node is; SDL's own answer when empty.
    drivers::GamepadDriver::NodeOf padNode;
};

// The program's whole life: the command line, then the windows. Returns the exit status.
int runProgram(int argc, char* argv[], const Seams& seams = {});

}  // namespace app
