// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold between any two handlers, whatever the player did before.
// Only what the game promises is checked: after a game over or a reset the
// scene left on screen is whatever it is.
#include <string>
#include <vector>

#include "game/device.h"

namespace soak {

class InvariantChecker {
public:
    // `resetHeld`: the reset hole is down. Its press stops the tick while
    // play stays live until the release, so "play runs the tick" waits for it.
    std::vector<std::string> check(const game::Device& d, bool resetHeld);

private:
    // Positions and the column are zero until the first set-up of play.
    bool gameSeen_ = false;
};

}  // namespace soak
