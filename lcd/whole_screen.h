// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Operations on the screen as a whole.
#include "lcd/screen.h"

namespace lcd {

// The opened case with both screens blank, as a game or the clock finds it.
Screen openedCase();
// The opened case right after a reset: every segment lit, the clock at 12:00 AM.
Screen everySegmentLit();

// Lights every segment, as the real device does after a reset; the digits read 12:00 AM.
void Riempi_Schermo(Screen& screen);
// Clears every segment; the digit slots stay visible but lose their pictures.
void Pulisci_Schermo(Screen& screen);
// Draws 0..999 into the digit slots without leading zeros; slot 1 stays blank.
// Assigns pictures only: a hidden slot stays hidden. A negative value (only a
// hand-edited high score can be one) leaves every slot blank.
void renderNumber(Screen& screen, int value);

}  // namespace lcd
