// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arrow keys move the boats with their passengers.
#include "game/device.h"
#include "game/input.h"

namespace game {

void FormKeyDown(Device& d, int key);
void FormKeyUp(Device& d, int key);
void TimerPullerDownTimer(Device& d);

}  // namespace game
