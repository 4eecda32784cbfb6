#pragma once
// The shark's chase after a miss, the sinking, and game over.
#include "game/device.h"

namespace game {

void Timer_Miss1Timer(Device& d);
void Timer_Miss2Timer(Device& d);
void Timer_Miss3Timer(Device& d);

}  // namespace game
