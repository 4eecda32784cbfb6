// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shark's chase after a miss, the sinking, and game over.
#include "game/device.h"

namespace game {

// The names the best scores are stored under, Game A's then Game B's.
inline constexpr const char* kBestNames[] = {"HiScoreA", "HiScoreB"};

// One step of the shark's chase toward the person in the water; at the right
// shore it hands over to Timer_Miss3.
void Timer_Miss1Timer(Device& d);
// Once the shark has caught up, the person in the water drifts one place on.
void Timer_Miss2Timer(Device& d);
// The end of a miss: the person taken, then play set up again or the game over.
void Timer_Miss3Timer(Device& d);

}  // namespace game
