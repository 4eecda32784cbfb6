// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every shown score passes through Trasforma_Score: the cap at 999, the
// digits, the speed levels and the 300-point bonus.
#include <cstdint>

#include "game/device.h"

namespace game {

// Takes the caller's variable (Score, HiscoreA or HiscoreB) and may lower it to 999.
void Trasforma_Score(Device& d, std::int32_t& value);
void Timer_ChanceTimer(Device& d);
void TimerBlinkTimer(Device& d);

}  // namespace game
