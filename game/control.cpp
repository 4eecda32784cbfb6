// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/control.h"

#include "game/scoring.h"
#include "game/unloading.h"
#include "lcd/tables.h"
#include "lcd/whole_screen.h"

namespace game {
namespace {

using lcd::Item;

// What tells Game A from Game B; everything else about the two buttons is one
// piece of code.
struct Variant {
    Item button;
    Item mark;
    std::int32_t GameState::*hiscore;
    Mode gameMode;
};

constexpr Variant kGameA{Item::Puls_GameA, Item::Im_GameA, &GameState::HiscoreA, Mode::GameA};
constexpr Variant kGameB{Item::Puls_GameB, Item::Im_GameB, &GameState::HiscoreB, Mode::GameB};

// The starting speed (kStartTickInterval) is not a level of the speed table: level 0 itself is 175 ms.
constexpr int kStartSpawnOdds = 11;
constexpr int kStartLives = 3;
// Where play starts: one person at the top of the last column.
constexpr int kFirstSpawnColumn = lcd::kColumns.last;
// Game A's two boats three positions apart; Game B's one boat in both places.
constexpr int kGameABoatL = lcd::kLeftShore;
constexpr int kGameABoatR = 4;
constexpr int kGameBBoat = 4;

void gameMouseDown(Device& d, const Variant& v, MouseButton button) {
    if (button == MouseButton::Left) d.screen.hide(v.button);
    if (d.state.GameRunning) return;
    d.timers.Timer_Clock.setEnabled(false);
    lcd::Pulisci_Schermo(d.screen);
    d.screen.show(v.mark);
    Trasforma_Score(d, d.state.*v.hiscore);
}

void gameMouseUp(Device& d, const Variant& v, MouseButton button) {
    if (button == MouseButton::Left) d.screen.show(v.button);
    auto& s = d.state;
    if (s.GameRunning) return;
    s.GameMode = v.gameMode;
    s.Lives = kStartLives;
    s.Score = 0;
    Trasforma_Score(d, s.Score);
    s.SpeedLevel = 0;
    s.LevelPoints = 0;
    s.SpawnOdds = kStartSpawnOdds;
    PreparaGioco(d);
    d.timers.TimerGioco.setInterval(kStartTickInterval);
}

// Both boats of Game A, or the single boat of Game B, at their starting places.
void placeBoats(Device& d) {
    auto& s = d.state;
    if (s.GameMode == Mode::GameA) {
        s.BoatPosL = kGameABoatL;
        s.BoatPosR = kGameABoatR;
    } else {
        s.BoatPosL = kGameBBoat;
        s.BoatPosR = kGameBBoat;
    }
    for (int b : lcd::kPositions) d.screen.setVisible(lcd::Boat(b), b == s.BoatPosL || b == s.BoatPosR);
}

}  // namespace

void Puls_GameAMouseDown(Device& d, MouseButton button) { gameMouseDown(d, kGameA, button); }
void Puls_GameAMouseUp(Device& d, MouseButton button) { gameMouseUp(d, kGameA, button); }
void Puls_GameBMouseDown(Device& d, MouseButton button) { gameMouseDown(d, kGameB, button); }
void Puls_GameBMouseUp(Device& d, MouseButton button) { gameMouseUp(d, kGameB, button); }

void Sh_ACLMouseDown(Device& d, MouseButton) {
    Blocca_Timers(d);
    d.timers.Timer_Clock.setEnabled(false);
}

void Sh_ACLMouseUp(Device& d, MouseButton) {
    lcd::Riempi_Schermo(d.screen);
    Blocca_Timers(d);
    sound::Blocca_MPlayers(d.sound);
    auto& s = d.state;
    s.GameMode = Mode::AllLit;
    s.Playing = false;
    s.GameRunning = false;
}

// Stops every timer of play, the clock's excepted. Stopping runs nothing, so
// the order is the table's.
void Blocca_Timers(Device& d) {
    for (platform::Timer Timers::*timer : kTimerTable)
        if (timer != &Timers::Timer_Clock) (d.timers.*timer).setEnabled(false);
}

void PreparaGioco(Device& d) {
    auto& s = d.state;
    auto& scr = d.screen;
    s.GameRunning = true;
    s.Playing = true;
    s.PointsPerRescue = 1;
    s.SharkPos = lcd::kLeftShore;
    s.SharkStep = 0;
    s.SmokePhase = 0;
    // As if the last column had just been dealt with: the first tick takes the first.
    s.Column = lcd::kColumns.last;
    s.NextSpawnColumn = 0;

    d.timers.TimerLiberaL.setInterval(kUnloadInterval);
    d.timers.TimerLiberaR.setInterval(kUnloadInterval);

    scr.hide(Item::Im_LPullerUp);
    scr.show(Item::Im_LPullerDown);
    scr.hide(Item::Im_RPullerUp);
    scr.show(Item::Im_RPullerDown);

    // Only one shark is ever shown during a game: a chase leaves it at the right shore.
    scr.hide(lcd::Shark(lcd::kRightShore));
    scr.show(lcd::Shark(lcd::kLeftShore));

    for (int c : lcd::kColumns)
        for (int r : lcd::kRows) scr.hide(lcd::Man(c, r));
    for (lcd::Side side : {lcd::Side::L, lcd::Side::R})
        for (int i : lcd::kSmokeHeights) scr.hide(lcd::Smoke(side, i));
    for (int b : lcd::kPositions)
        for (int m : lcd::kSeats) scr.hide(lcd::BoatMan(b, m));

    scr.show(lcd::Man(kFirstSpawnColumn, lcd::kTopRow));
    d.sound.MPlayer_Beep5.play();
    placeBoats(d);
    d.timers.TimerGioco.setEnabled(true);
}

}  // namespace game
