// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/smoke.h"

#include "lcd/tables.h"

namespace game {
namespace {

using lcd::Side;

constexpr int kPhaseCount = 10;
constexpr int kTopPuff = 5;

}  // namespace

// The phases alternate between the sides, odd left, even right. On each side
// the first four of its five phases move a puff up (5 from 4, then 4 from 3,
// 3 from 2, 2 from 1); the fifth clears the top and may put a new puff at the
// ship, into segment 1 that the move before has just left empty.
void MuoviFumo(Device& d) {
    auto& s = d.state;
    s.SmokePhase = s.SmokePhase + 1 > kPhaseCount ? 1 : s.SmokePhase + 1;
    const Side side = s.SmokePhase % 2 == 1 ? Side::L : Side::R;
    const int sidePhase = (s.SmokePhase + 1) / 2;  // 1..5
    if (sidePhase < kTopPuff) {
        const int to = kTopPuff + 1 - sidePhase;
        d.screen.moveDown(lcd::Smoke(side, to), lcd::Smoke(side, to - 1));
        return;
    }
    d.screen.hide(lcd::Smoke(side, kTopPuff));
    if (d.random.next(2) == 0) d.screen.show(lcd::Smoke(side, 1));
}

void Timer_SmokeTimer(Device& d) {
    // Keeps pace with the game tick; a different interval restarts the period.
    d.timers.Timer_Smoke.setInterval(d.timers.TimerGioco.interval());
    MuoviFumo(d);
}

}  // namespace game
