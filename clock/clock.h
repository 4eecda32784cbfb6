// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Outside a game the device is a clock; holding Time shows the alarm time.
#include "game/device.h"
#include "game/input.h"

namespace clock_display {

void Puls_TimeMouseDown(game::Device& d, game::MouseButton button);
void Puls_TimeMouseUp(game::Device& d, game::MouseButton button);
void Timer_ClockTimer(game::Device& d);

}  // namespace clock_display
