// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device screens the manual shows, set up segment by segment as the game
// would have lit them.
#include "lcd/screen.h"

namespace manual {

// Game A under way: both boats, people falling, the shark, one miss, 37 points.
lcd::Screen gameAInPlay();
// Game B: the boat at the right shore, its passengers stepping off one by one.
lcd::Screen unloadingAtRightShore();
// Clock mode at 10:25 in the morning.
lcd::Screen clockAtTwentyFivePastTen();

}  // namespace manual
