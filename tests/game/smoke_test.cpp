// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/smoke.h"
#include "game_fixture.h"

using gametest::Game;
using lcd::Item;
using lcd::Side;

namespace {

// The ten smoke segments as "L1 L3 R5".
std::string puffs(const lcd::Screen& scr) {
    // Left segments come first, then right, each from 1 upward, so equal scenes give equal
    // strings. With no smoke the result is empty.
    std::string out;
    for (Side side : {Side::L, Side::R})
        for (int i = 1; i <= 5; ++i)
            if (scr.visible(lcd::Smoke(side, i)))
                out += (out.empty() ? "" : " ") + std::string(side == Side::L ? "L" : "R") + std::to_string(i);
    return out;
}

// A generator state whose next Random(2) gives `value`.
std::uint32_t seedGiving(std::uint32_t value) {
    // Tries seeds from 0 until one fits and has no other way out, so the value has to be one that
    // Random(2) can give: 0 or 1.
    for (std::uint32_t seed = 0;; ++seed) {
        platform::Random r;
        r.reseed(seed);
        if (r.next(2) == value) return seed;
    }
}

struct PhaseCase {
    int phase;
    const char* before;
    const char* after;
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << "phase " << c.phase << " on " << c.before; }

void light(lcd::Screen& scr, const std::string& names) {
    for (Side side : {Side::L, Side::R})
        for (int i = 1; i <= 5; ++i) {
            // Sets all ten segments, hiding those not named, so nothing from the game's start
            // stays lit. The spaces around both strings make the search match whole names.
            const std::string name = std::string(side == Side::L ? "L" : "R") + std::to_string(i);
            scr.setVisible(lcd::Smoke(side, i), (" " + names + " ").find(" " + name + " ") != std::string::npos);
        }
}

class SmokePhases : public ::testing::TestWithParam<PhaseCase> {};

}  // namespace

// Phases 9 and 10 here draw 1: no new puff.
TEST_P(SmokePhases, EachPhaseMovesOnlyItsOwnSideFromTheSegmentBelow) {
    const PhaseCase& c = GetParam();
    Game g;
    light(g.screen, c.before);
    g.s.SmokePhase = c.phase == 1 ? 10 : c.phase - 1;  // phase 1 also checks the wrap from 10
    // Fixes the draw at 1, which matters in phases 9 and 10, where a 0 would light segment 1.
    g.d.random.reseed(seedGiving(1));
    game::MuoviFumo(g.d);
    EXPECT_EQ(g.s.SmokePhase, c.phase);
    EXPECT_EQ(puffs(g.screen), c.after);
}

// Odd phases work on the left, even ones on the right, from the top down: 1 moves 4 to 5, 3 moves
// 3 to 4, and so on to 7. Phase 9 clears segment 5 before a puff can start at 1. A puff lit in
// phase 9 thus moves up after eight phases, in phase 7 of the next round, and again eight phases
// later, in phase 5.
INSTANTIATE_TEST_SUITE_P(
    Table, SmokePhases,
    ::testing::Values(PhaseCase{1, "L4 R4", "L5 R4"}, PhaseCase{1, "L5 R4", "R4"},  // a hidden segment empties the one above
                      PhaseCase{2, "L4 R4", "L4 R5"}, PhaseCase{3, "L3 L5 R3", "L4 L5 R3"},
                      PhaseCase{4, "L3 R3", "L3 R4"}, PhaseCase{5, "L2 R2", "L3 R2"}, PhaseCase{6, "L2 R2", "L2 R3"},
                      PhaseCase{7, "L1 R1", "L2 R1"}, PhaseCase{8, "L1 R1", "L1 R2"},
                      PhaseCase{9, "L2 L5 R5", "L2 R5"}, PhaseCase{10, "L5 R2 R5", "L5 R2"}));

TEST(MuoviFumo, TopPhaseAddsAPuffAtTheShipWhenTheDrawGivesZero) {
    // Segment 5 is lit on both sides to show that the top phase clears it on its own side while
    // the draw lights segment 1.
    for (int phase : {9, 10}) {
        Game g;
        light(g.screen, "L5 R5");
        g.s.SmokePhase = phase - 1;
        g.d.random.reseed(seedGiving(0));
        game::MuoviFumo(g.d);
        EXPECT_EQ(puffs(g.screen), phase == 9 ? "L1 R5" : "L5 R1");
    }
}

TEST(MuoviFumo, FirstPuffsComeAtTheNinthTickOnTheLeftAndTheTenthOnTheRight) {
    Game g;
    // Ticks 5 to 8 draw for spawns and tick 8, with nobody crowding, for the
    // next column too; the smoke's draws follow on from there.
    g.time.utc = gametest::utcWhere([](platform::Random& r) {
        // Spawn draws begin again from the same time value at a later tick, so a copy of the
        // starting state stands for tick 9's spawn draw and the smoke draw of tick 10 that follows
        // it.
        platform::Random again = r;
        // A 0 at odds 11 would add a person, which would change the crowd and with it the later
        // draws.
        if (r.next(11) == 0) return false;
        r.next(4);
        if (r.next(2) != 0) return false;  // tick 9, left
        if (again.next(11) == 0) return false;
        return again.next(2) == 0;  // tick 10, right
    });
    for (int tick = 1; tick <= 8; ++tick) {
        g.tick();
        EXPECT_EQ(puffs(g.screen), "") << tick;
    }
    g.tick();
    EXPECT_EQ(puffs(g.screen), "L1");
    g.tick();
    EXPECT_EQ(puffs(g.screen), "L1 R1");
}

TEST(Timer_SmokeTimer, FirstFiringComesAtOnceThenKeepsTheTicksPace) {
    Game g;
    g.d.timers.TimerGioco.setEnabled(false);  // as a miss leaves it
    g.d.timers.TimerGioco.setInterval(151);
    // An interval of 1 brings the first firing almost at once. That firing takes over the tick's
    // interval, even though the tick itself is stopped, so the second comes at 1 + 151 = 152.
    g.d.timers.Timer_Smoke.setInterval(1);
    g.d.timers.Timer_Smoke.setEnabled(true);
    g.advance(1);
    EXPECT_EQ(g.s.SmokePhase, 1);
    EXPECT_EQ(g.d.timers.Timer_Smoke.interval(), 151);
    g.advance(150);
    EXPECT_EQ(g.s.SmokePhase, 1);
    g.advance(1);
    EXPECT_EQ(g.s.SmokePhase, 2);
}
