// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/device.h"

namespace game {

// The game tick: smoke, shark patrol, one falling column, spawn, sound.
void TimerGiocoTimer(Device& d);

}  // namespace game
