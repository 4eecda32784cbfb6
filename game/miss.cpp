// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/miss.h"

#include <cstdint>

#include "game/control.h"
#include "lcd/tables.h"

namespace game {
namespace {

// Which best score a game over compares with, and the name it is stored under.
struct Variant {
    Mode gameMode;
    std::int32_t GameState::*hiscore;
    const char* valueName;
};

constexpr Variant kVariants[] = {
    {Mode::GameA, &GameState::HiscoreA, kBestNames[0]},
    {Mode::GameB, &GameState::HiscoreB, kBestNames[1]},
};

void moveShark(Device& d, int to) {
    d.screen.hide(lcd::Shark(d.state.SharkPos));
    d.state.SharkPos = to;
    d.screen.show(lcd::Shark(d.state.SharkPos));
}

// Runs again at every later firing of Timer_Miss3 until a reset or a new game;
// the strict comparison keeps those repeats from writing the store again.
void gameOver(Device& d) {
    auto& s = d.state;
    s.GameRunning = false;
    // The shark goes home on screen only; SharkPos waits for the next set-up of play.
    d.screen.hide(lcd::Shark(lcd::kRightShore));
    d.screen.show(lcd::Shark(lcd::kLeftShore));
    d.timers.Timer_Smoke.setEnabled(true);
    for (const Variant& v : kVariants) {
        std::int32_t& best = s.*v.hiscore;
        if (s.GameMode != v.gameMode || s.Score <= best) continue;
        // Memory first: a failed write must not be retried by the repeats.
        best = s.Score;
        // A better best that another copy stored meanwhile stays, and is ours.
        best = d.RegIni.WriteInteger("", v.valueName, best);
    }
}

}  // namespace

void Timer_Miss1Timer(Device& d) {
    auto& s = d.state;
    d.timers.Timer_Miss1.setInterval(kChaseStepInterval);
    if (s.SharkPos >= lcd::kRightShore) {
        sound::switchMissSound(d.sound, sound::kMiss2Wav);
        d.timers.Timer_Smoke.setEnabled(false);
        d.timers.Timer_Miss1.setEnabled(false);
        d.timers.Timer_Miss3.setEnabled(true);
        return;
    }
    if (s.SharkPos < s.Column) {
        moveShark(d, s.SharkPos + 1);
        d.sound.MPlayer_Beep4.play();
    }
    if (s.SharkPos == s.Column) d.timers.Timer_Miss2.setEnabled(true);
}

void Timer_Miss2Timer(Device& d) {
    auto& s = d.state;
    if (s.Column < lcd::kRightShore) {
        d.screen.hide(lcd::Sinker(s.Column));
        ++s.Column;
        d.screen.show(lcd::Sinker(s.Column));
    }
    d.timers.Timer_Miss2.setEnabled(false);
}

void Timer_Miss3Timer(Device& d) {
    if (d.screen.visible(lcd::Sinker(lcd::kRightShore))) {
        d.screen.hide(lcd::Sinker(lcd::kRightShore));
        return;
    }
    if (d.state.Lives > 0) {
        PreparaGioco(d);
        d.timers.Timer_Miss3.setEnabled(false);
        return;
    }
    gameOver(d);
}

}  // namespace game
