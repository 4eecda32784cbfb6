// SPDX-License-Identifier: GPL-3.0-or-later
#include "invariants.h"

#include <initializer_list>

#include "lcd/tables.h"

namespace soak {
namespace {

using lcd::Item;

// Inspects a game device between events and returns a sentence for each rule that does not hold;
// an empty list means all the checked rules held. The checker's entry point wraps its result
// vector in a Findings and passes it through checks of value ranges, speed, scene and timers. Once
// a game has been seen, the position ranges and speed rules apply for good, while the scene is
// checked only as long as a game runs. The checks read the device and never change it.
class Findings {
public:
    explicit Findings(std::vector<std::string>& out) : out_(out) {}
    // A failed rule is recorded and checking goes on, so one call can report several. Code after
    // an expect therefore cannot assume that the rule held.
    void expect(bool holds, const std::string& what) {
        if (!holds) out_.push_back(what);
    }

private:
    // Refers to the caller's vector, which must outlive this object; check() declares the vector
    // first for that reason.
    std::vector<std::string>& out_;
};

// Both ends are included.
bool in(int v, int lo, int hi) { return v >= lo && v <= hi; }

int shownCount(const lcd::Screen& scr, std::initializer_list<Item> items) {
    int n = 0;
    for (Item i : items) n += scr.visible(i) ? 1 : 0;
    return n;
}

// The speed table as the game promises it, independent of the code's own.
int tickIntervalFor(int score, int level) {
    static constexpr int kIntervals[10] = {175, 166, 159, 151, 143, 135, 128, 122, 115, 109};
    // The level must be 0..9, since it indexes the table unchecked. The 175 at index 0 applies
    // only from 100 points on: a score of 9 gives 170, while 105 has tens digit 0 and gives 175.
    return score < 10 ? 170 : kIntervals[level];
}

int spawnOddsFor(int score, int level) {
    // Below 100 the score itself decides: 29 gives 11, 30 gives 7 and 60 gives 6.
    if (score < 100) return score < 30 ? 11 : score < 60 ? 7 : 6;
    // From 100 on only the tens digit counts, so the odds repeat with every hundred: 129 gives 8,
    // 130 gives 7, 160 gives 6 and 200 gives 8 again.
    return level < 3 ? 8 : level < 6 ? 7 : 6;
}

void checkRanges(Findings& f, const game::GameState& s, bool gameSeen) {
    f.expect(in(static_cast<int>(s.GameMode), 0, 3), "GameMode out of 0..3");
    f.expect(in(s.Score, 0, 999), "Score out of 0..999");
    f.expect(in(s.HiscoreA, 0, 999) && in(s.HiscoreB, 0, 999), "a high score out of 0..999");
    f.expect(in(s.Lives, 0, 3), "Lives out of 0..3");
    f.expect(in(s.LevelPoints, 0, 9), "LevelPoints out of 0..9 between scoring calls");
    f.expect(in(s.SpeedLevel, 0, 9), "SpeedLevel out of 0..9");
    f.expect(in(s.SmokePhase, 0, 10), "SmokePhase out of 0..10");
    f.expect(in(s.SharkStep, 0, 5), "SharkStep out of 0..5");
    f.expect(s.NextSpawnColumn == 0 || in(s.NextSpawnColumn, 2, 5), "NextSpawnColumn not 0 or 2..5");
    if (!gameSeen) return;
    f.expect(in(s.SharkPos, 1, 6), "SharkPos out of 1..6");
    f.expect(in(s.Column, 2, 6), "Column out of 2..6");
    f.expect(in(s.BoatPosL, 1, 6) && in(s.BoatPosR, 1, 6), "a boat position out of 1..6");
    f.expect(in(s.SpawnOdds, 6, 11), "SpawnOdds out of 6..11");
    f.expect(in(s.PointsPerRescue, 1, 2), "PointsPerRescue not 1 or 2");
}

// Every point is followed at once by the scoring routine, so the speed
// follows the score: the level is its tens digit, and the tick's interval
// and the spawn odds are those of the level reached.
void checkSpeed(Findings& f, const game::Device& d) {
    const auto& s = d.state;
    // checkRanges has already reported such values. Going on would read the interval table outside
    // its bounds.
    if (!in(s.Score, 0, 999) || !in(s.SpeedLevel, 0, 9)) return;
    // The hundreds are dropped: 347 / 10 is 34, and 34 % 10 is 4.
    f.expect(s.SpeedLevel == s.Score / 10 % 10, "SpeedLevel is not the tens digit of Score");
    f.expect(d.timers.TimerGioco.interval() == tickIntervalFor(s.Score, s.SpeedLevel),
             "TimerGioco's interval is not the speed of the score reached");
    f.expect(s.SpawnOdds == spawnOddsFor(s.Score, s.SpeedLevel), "SpawnOdds are not those of the score reached");
}

// The scene of a running game: the boats, their seats, the shark, the
// falling columns, the pullers, the shore paths and the person in the water.
void checkScene(Findings& f, const game::Device& d) {
    const auto& s = d.state;
    const auto& scr = d.screen;
    const auto& t = d.timers;
    if (s.GameMode == game::Mode::GameA) {
        // Together with the range check on both positions, this confines the left boat to 1..3 and
        // the right one to 4..6.
        f.expect(s.BoatPosR == s.BoatPosL + 3, "Game A: BoatPosR is not BoatPosL + 3");
    } else {
        f.expect(s.BoatPosR == s.BoatPosL, "Game B: BoatPosR is not BoatPosL");
    }
    for (int b = 1; b <= 6; ++b) {
        // In Game B both positions are equal, so just one hull may be shown; in Game A there are
        // two.
        const bool boatHere = b == s.BoatPosL || b == s.BoatPosR;
        f.expect(scr.visible(lcd::Boat(b)) == boatHere,
                 "hull " + std::to_string(b) + (boatHere ? " hidden under a boat position" : " shown off the boats"));
        // Seats are examined only where no hull is shown, since any number of passengers may sit
        // in a boat that is there.
        if (scr.visible(lcd::Boat(b))) continue;
        for (int m = 1; m <= 4; ++m)
            f.expect(!scr.visible(lcd::BoatMan(b, m)),
                     "seat " + std::to_string(m) + " taken where no boat lies (" + std::to_string(b) + ")");
    }
    int sharks = 0;
    for (int p = 1; p <= 6; ++p) sharks += scr.visible(lcd::Shark(p)) ? 1 : 0;
    f.expect(sharks == 1, std::to_string(sharks) + " sharks shown during a game");
    // With the count above, this means the one shark shown is the one at SharkPos. The range test
    // comes first because lcd::Shark accepts only valid indexes.
    if (in(s.SharkPos, 1, 6)) f.expect(scr.visible(lcd::Shark(s.SharkPos)), "the shark shown is not at SharkPos");
    // Rows stop at 3 because each is compared with the one below its index, r + 1. Persons in rows
    // 1 and 3 of a column are allowed, in rows 1 and 2 not.
    for (int c = 2; c <= 5; ++c)
        for (int r = 1; r < 4; ++r)
            f.expect(!(scr.visible(lcd::Man(c, r)) && scr.visible(lcd::Man(c, r + 1))),
                     "column " + std::to_string(c) + ": persons in rows " + std::to_string(r) + " and " +
                         std::to_string(r + 1));
    // Exactly one picture of each pair must be lit, so showing both fails just as showing neither
    // does.
    f.expect(shownCount(scr, {Item::Im_LPullerUp, Item::Im_LPullerDown}) == 1, "left puller neither up nor down");
    f.expect(shownCount(scr, {Item::Im_RPullerUp, Item::Im_RPullerDown}) == 1, "right puller neither up nor down");
    for (lcd::Side side : {lcd::Side::L, lcd::Side::R})
        f.expect(shownCount(scr, {lcd::Safe(side, 1), lcd::Safe(side, 2), lcd::Safe(side, 3)}) <= 1,
                 "two figures on one shore path");
    const int sinkers = shownCount(scr, {lcd::Sinker(2), lcd::Sinker(3), lcd::Sinker(4), lcd::Sinker(5), lcd::Sinker(6)});
    if (s.Playing) f.expect(sinkers == 0, "a person in the water during play");
    if (t.Timer_Miss1.enabled() || t.Timer_Miss2.enabled()) {
        // The order of the conditions matters: Column is known to be 2..6 before it is used as a
        // sinker index.
        f.expect(sinkers == 1 && in(s.Column, 2, 6) && scr.visible(lcd::Sinker(s.Column)),
                 "during the chase the person in the water is not at Column");
        // Equality is allowed: the shark may reach the person's column but not go beyond it.
        f.expect(s.SharkPos <= s.Column, "the shark passed the person in the water");
    }
}

// Which timers may run in which state of the game.
void checkTimers(Findings& f, const game::Device& d, bool resetHeld) {
    const auto& s = d.state;
    const auto& t = d.timers;
    // The form "!A || B" used here and below reads "A requires B"; it says nothing when A is
    // false.
    f.expect(!s.Playing || s.GameRunning, "Playing without GameRunning");
    f.expect(!s.GameRunning || s.GameMode == game::Mode::GameA || s.GameMode == game::Mode::GameB,
             "a game runs in neither Game A nor Game B");
    f.expect(!t.Timer_Clock.enabled() || (s.GameMode == game::Mode::Clock && !s.GameRunning),
             "Timer_Clock runs outside clock mode");
    f.expect(!t.TimerGioco.enabled() || s.Playing, "TimerGioco runs while play is not live");
    // The converse of the rule above. Outside a held reset the two together make the tick run
    // exactly when play is live.
    if (!resetHeld) f.expect(!s.Playing || t.TimerGioco.enabled(), "play is live but TimerGioco stopped");
    if (s.Playing) {
        f.expect(!t.Timer_Miss1.enabled() && !t.Timer_Miss2.enabled() && !t.Timer_Chance.enabled(),
                 "a miss or bonus timer runs during play");
        // Left over from a game over, it sets play up once more within 450 ms
        // of the new game's start, before anyone can score or be lost.
        if (t.Timer_Miss3.enabled())
            f.expect(s.Lives == 3 && s.Score == 0, "Timer_Miss3 runs during play after the game's start");
    }
    if (t.Timer_Chance.enabled())
        f.expect(s.GameRunning && !s.Playing && !t.TimerLiberaL.enabled() && !t.TimerLiberaR.enabled() &&
                     !t.Timer_Miss1.enabled() && !t.Timer_Miss2.enabled(),
                 "the bonus pause does not freeze play and the unloading");
    if (t.Timer_Miss1.enabled() || t.Timer_Miss2.enabled())
        f.expect(s.GameRunning && !s.Playing, "the shark's chase runs outside a miss");
    // One direction only: double points without the blinking timer raise no finding.
    f.expect(!t.TimerBlink.enabled() || (s.GameRunning && s.PointsPerRescue == 2),
             "TimerBlink runs without double points");
    if (!s.GameRunning) {
        f.expect(!t.TimerGioco.enabled() && !t.TimerPullerDown.enabled() && !t.Timer_Miss1.enabled() &&
                     !t.Timer_Miss2.enabled() && !t.Timer_Chance.enabled() && !t.TimerBlink.enabled(),
                 "a timer of play runs while no game runs");
        // After a game over the sinking timer keeps repeating the game-over
        // step and the smoke rises; nothing else leaves them running.
        if (t.Timer_Miss3.enabled() || t.Timer_Smoke.enabled())
            f.expect(s.Lives == 0 && s.GameMode != game::Mode::AllLit,
                     "Timer_Miss3 or Timer_Smoke runs with no game over behind it");
    }
    if (s.GameMode == game::Mode::AllLit) {
        // Walks the scheduler's own list, so a timer added there is covered without a change here.
        for (const platform::Timer* timer : d.scheduler.timers())
            f.expect(!timer->enabled(), timer->name() + " runs on the all-segments screen");
    }
}

}  // namespace

std::vector<std::string> InvariantChecker::check(const game::Device& d, bool resetHeld) {
    std::vector<std::string> out;
    Findings f(out);
    // Set before the checks so that the first running state already has its positions tested. It
    // is never cleared, so a checker should stay with one device for that device's whole life.
    if (d.state.GameRunning) gameSeen_ = true;
    checkRanges(f, d.state, gameSeen_);
    if (gameSeen_) checkSpeed(f, d);
    if (d.state.GameRunning) checkScene(f, d);
    checkTimers(f, d, resetHeld);
    return out;
}

}  // namespace soak
