#pragma once
// Boats at the shores hand their passengers over one at a time.
#include "game/device.h"

namespace game {

// A shore's pace: seats close up quickly; a figure on the path walks slower.
inline constexpr int kUnloadInterval = 90;
inline constexpr int kWalkInterval = 140;

void TimerLiberaLTimer(Device& d);
void TimerLiberaRTimer(Device& d);

}  // namespace game
