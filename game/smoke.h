// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/device.h"

namespace game {

// One phase of the smoke rising from the ship.
void MuoviFumo(Device& d);
void Timer_SmokeTimer(Device& d);

}  // namespace game
