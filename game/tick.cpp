// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tick.h"

#include "game/miss.h"
#include "game/scoring.h"
#include "game/smoke.h"
#include "lcd/tables.h"

namespace game {
namespace {

using lcd::Item;

using lcd::kColumns;
using lcd::kLowestRow;
using lcd::kTopRow;

constexpr int kSharkMovesAtStep = 5;
// The crowd count only tells 0, 1, and "2 or more".
constexpr int kCrowded = 2;

bool columnHoldsSomeone(const lcd::Screen& scr, int c) {
    for (int r : lcd::kRows)
        if (scr.visible(lcd::Man(c, r))) return true;
    return false;
}

bool anyTopRowTaken(const lcd::Screen& scr) {
    for (int c : kColumns)
        if (scr.visible(lcd::Man(c, kTopRow))) return true;
    return false;
}

void sharkPatrol(Device& d) {
    auto& s = d.state;
    s.SharkStep = s.SharkStep + 1 > kSharkMovesAtStep ? 1 : s.SharkStep + 1;
    if (s.SharkStep != kSharkMovesAtStep) return;
    d.screen.hide(lcd::Shark(s.SharkPos));
    s.SharkPos = s.SharkPos + 1 > lcd::kPositions.last ? lcd::kPositions.first : s.SharkPos + 1;
    d.screen.show(lcd::Shark(s.SharkPos));
}

int nextColumn(GameState& s) {
    s.Column = s.Column + 1 > kColumns.last ? kColumns.first : s.Column + 1;
    return s.Column;
}

// The lowest person lands where there is no boat, or on a full boat.
bool isMiss(const lcd::Screen& scr, int c) {
    if (!scr.visible(lcd::Man(c, kLowestRow))) return false;
    if (!scr.visible(lcd::Boat(c))) return true;
    for (int m : lcd::kSeats)
        if (!scr.visible(lcd::BoatMan(c, m))) return false;
    return true;
}

void showMissMark(lcd::Screen& scr, int livesLeft) {
    switch (livesLeft) {
        case 2: scr.show(Item::Im_Miss1); break;
        case 1: scr.show(Item::Im_Miss2); break;
        case 0: scr.show(Item::Im_Miss3); break;
        default: break;
    }
}

void miss(Device& d, int c) {
    auto& s = d.state;
    auto& t = d.timers;
    auto& scr = d.screen;
    s.Playing = false;
    t.TimerGioco.setEnabled(false);
    // The score stands steadily even in the middle of the bonus blink.
    for (int p : lcd::kDigitSlots) scr.show(lcd::NumPos(p));
    s.Lives = s.Lives - 1;
    showMissMark(scr, s.Lives);
    // The game tick no longer drives the smoke; the first phase comes at once.
    t.Timer_Smoke.setInterval(platform::kNextOpportunity);
    t.Timer_Smoke.setEnabled(true);
    scr.hide(lcd::Shark(s.SharkPos));
    s.SharkPos = lcd::kLeftShore;
    scr.show(lcd::Shark(s.SharkPos));
    scr.hide(lcd::Man(c, kLowestRow));
    scr.show(lcd::Sinker(c));
    t.TimerBlink.setEnabled(false);
    // A channel that fails reports and returns: the chase below still starts,
    // or the game would stay stopped until a reset.
    sound::switchMissSound(d.sound, sound::kMissWav);
    t.Timer_Miss1.setInterval(kChaseFirstStepInterval);
    t.Timer_Miss1.setEnabled(true);
}

// Returns whether the person took seat 3, 2 or 4, which earns the catch beep.
bool catchPerson(Device& d, int c) {
    auto& s = d.state;
    auto& scr = d.screen;
    if ((c != s.BoatPosL && c != s.BoatPosR) || !scr.visible(lcd::Man(c, kLowestRow))) return false;
    s.Score = s.Score + s.PointsPerRescue;
    s.LevelPoints = s.LevelPoints + s.PointsPerRescue;
    // Scores before the person is seated; whatever it does (a new speed, the
    // bonus pause), the rest of the tick still runs.
    Trasforma_Score(d, s.Score);
    for (int m : {3, 2, 4}) {
        if (!scr.visible(lcd::BoatMan(c, m))) {
            scr.show(lcd::BoatMan(c, m));
            return true;
        }
    }
    // A full boat was a miss, so the leftmost seat is free here.
    scr.show(lcd::BoatMan(c, lcd::kSeats.first));
    return false;
}

void descend(lcd::Screen& scr, int c) {
    for (int r = kLowestRow; r > kTopRow; --r) scr.moveDown(lcd::Man(c, r), lcd::Man(c, r - 1));
}

// 0, 1, or kCrowded and more. The person who has just left the top of this
// column, any taken top row, or two other columns holding people crowd it.
int crowdCount(const lcd::Screen& scr, int c) {
    int count = 0;
    for (int i : kColumns) {
        if (i != c) {
            if (columnHoldsSomeone(scr, i)) ++count;
            if (count == kCrowded) break;
        } else {
            if (scr.visible(lcd::Man(c, kTopRow + 1))) count = kCrowded;
            if (anyTopRowTaken(scr)) count = kCrowded;
        }
    }
    return count;
}

void spawn(Device& d, int c) {
    auto& s = d.state;
    auto& scr = d.screen;
    const int count = crowdCount(scr, c);
    if (s.NextSpawnColumn == c && count == 0) scr.show(lcd::Man(c, kTopRow));
    if (count >= kCrowded) return;
    d.random.reseed(d.time.utcTime().millisSinceMidnight());
    if (d.random.next(static_cast<std::uint32_t>(s.SpawnOdds)) == 0) scr.show(lcd::Man(c, kTopRow));
    if (count == 0)
        s.NextSpawnColumn = static_cast<int>(d.random.next(static_cast<std::uint32_t>(kColumns.size()))) + kColumns.first;
}

void tickSound(Device& d, int c, bool seated) {
    if (seated) {
        d.sound.MPlayer_Beep4.play();
    } else if (columnHoldsSomeone(d.screen, c)) {
        d.sound.Beep(c).play();
    }
}

}  // namespace

void TimerGiocoTimer(Device& d) {
    MuoviFumo(d);
    sharkPatrol(d);
    const int c = nextColumn(d.state);
    if (isMiss(d.screen, c)) return miss(d, c);
    const bool seated = catchPerson(d, c);
    descend(d.screen, c);
    spawn(d, c);
    tickSound(d, c, seated);
}

}  // namespace game
