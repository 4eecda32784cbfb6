#pragma once
// The shark's chase after a miss, the sinking, and game over.
#include "game/device.h"

namespace game {

// The chase's pace: the miss starts Timer_Miss1 at the first interval, and its
// first firing switches it to the second.
inline constexpr int kChaseFirstStepInterval = 900;
inline constexpr int kChaseStepInterval = 755;

void Timer_Miss1Timer(Device& d);
void Timer_Miss2Timer(Device& d);
void Timer_Miss3Timer(Device& d);

}  // namespace game
