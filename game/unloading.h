#pragma once
// Boats at the shores hand their passengers over one at a time.
#include "game/device.h"

namespace game {

void TimerLiberaLTimer(Device& d);
void TimerLiberaRTimer(Device& d);

}  // namespace game
