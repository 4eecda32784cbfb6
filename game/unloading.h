// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Boats at the shores hand their passengers over one at a time.
#include "game/device.h"

namespace game {

// One unloading step at the left or right shore ("Libera": free the boat):
// walk the path, else close up a seat, else put a passenger ashore; the timer
// stops when nothing moved.
void TimerLiberaLTimer(Device& d);
void TimerLiberaRTimer(Device& d);

}  // namespace game
