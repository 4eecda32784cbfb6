// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting, setting up and stopping games: the Game A and Game B buttons, the
// reset hole, and the set-up of play.
#include "game/device.h"
#include "game/input.h"

namespace game {

void Puls_GameAMouseDown(Device& d, MouseButton button);
void Puls_GameAMouseUp(Device& d, MouseButton button);
void Puls_GameBMouseDown(Device& d, MouseButton button);
void Puls_GameBMouseUp(Device& d, MouseButton button);
void Sh_ACLMouseDown(Device& d, MouseButton button);
void Sh_ACLMouseUp(Device& d, MouseButton button);

// Stops every timer of play (all but Timer_Clock): the reset hole's press and release.
void Blocca_Timers(Device& d);
// Sets up play for a new game or the next chance: scene cleared, shark home, one
// person on the ship, boats placed, the tick started; score, lives and speed stay.
void PreparaGioco(Device& d);

}  // namespace game
