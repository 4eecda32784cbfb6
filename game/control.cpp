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
    int gameMode;
};

constexpr Variant kGameA{Item::Puls_GameA, Item::Im_GameA, &GameState::HiscoreA, kGameModeA};
constexpr Variant kGameB{Item::Puls_GameB, Item::Im_GameB, &GameState::HiscoreB, kGameModeB};

// The starting speed is not a level of the speed table: level 0 itself is 175 ms.
constexpr int kStartTickInterval = 170;
constexpr int kStartSpawnOdds = 11;
constexpr int kStartLives = 3;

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
    if (s.GameMode == kGameModeA) {
        s.BoatPosL = 1;
        s.BoatPosR = 4;
    } else {
        s.BoatPosL = 4;
        s.BoatPosR = 4;
    }
    for (int b = 1; b <= 6; ++b) d.screen.setVisible(lcd::Boat(b), b == s.BoatPosL || b == s.BoatPosR);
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
    s.GameMode = kGameModeAllLit;
    s.Playing = false;
    s.GameRunning = false;
}

void Blocca_Timers(Device& d) {
    auto& t = d.timers;
    for (platform::Timer* timer : {&t.TimerPullerDown, &t.TimerGioco, &t.Timer_Smoke, &t.Timer_Miss1, &t.Timer_Miss2,
                                   &t.Timer_Miss3, &t.Timer_Chance, &t.TimerBlink, &t.TimerLiberaL, &t.TimerLiberaR})
        timer->setEnabled(false);
}

void PreparaGioco(Device& d) {
    auto& s = d.state;
    auto& scr = d.screen;
    s.GameRunning = true;
    s.Playing = true;
    s.PointsPerRescue = 1;
    s.SharkPos = 1;
    s.SharkStep = 0;
    s.SmokePhase = 0;
    s.Column = 5;
    s.NextSpawnColumn = 0;

    d.timers.TimerLiberaL.setInterval(kUnloadInterval);
    d.timers.TimerLiberaR.setInterval(kUnloadInterval);

    scr.hide(Item::Im_LPullerUp);
    scr.show(Item::Im_LPullerDown);
    scr.hide(Item::Im_RPullerUp);
    scr.show(Item::Im_RPullerDown);

    // Only one shark is ever shown during a game: a chase leaves it at 6.
    scr.hide(lcd::Shark(6));
    scr.show(lcd::Shark(1));

    for (int c = 2; c <= 5; ++c)
        for (int r = 1; r <= 4; ++r) scr.hide(lcd::Man(c, r));
    for (lcd::Side side : {lcd::Side::L, lcd::Side::R})
        for (int i = 1; i <= 5; ++i) scr.hide(lcd::Smoke(side, i));
    for (int b = 1; b <= 6; ++b)
        for (int m = 1; m <= 4; ++m) scr.hide(lcd::BoatMan(b, m));

    scr.show(lcd::Man(5, 1));
    d.sound.MPlayer_Beep5.play();
    placeBoats(d);
    d.timers.TimerGioco.setEnabled(true);
}

}  // namespace game
