// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/tick.h"
#include "game_fixture.h"

using gametest::Game;
using gametest::people;
using gametest::runningTimers;
using lcd::Item;

namespace {

using Plays = std::vector<std::string>;

// The state expected after one tick. The sound list is compared whole, so an empty one means a
// silent tick.
struct WorkedTick {
    int column;
    const char* people;
    int nextSpawnColumn;
    Plays sound;
    int shark;
};

// The first fifteen ticks after a fresh set-up of Game A: no spawn draw adds
// anyone, and the two draws of the next column give 3, then 4.
const WorkedTick kWorkedExample[] = {
    {2, "Man51", 0, {}, 1},
    {3, "Man51", 0, {}, 1},
    {4, "Man51", 0, {}, 1},
    {5, "Man52", 0, {"MPlayer_Beep5"}, 1},
    {2, "Man52", 0, {}, 2},
    {3, "Man52", 0, {}, 2},
    {4, "Man52", 0, {}, 2},
    {5, "Man53", 3, {"MPlayer_Beep5"}, 2},
    {2, "Man53", 3, {}, 2},
    {3, "Man53", 3, {}, 3},  // no guaranteed spawn: the count is 1
    {4, "Man53", 3, {}, 3},
    {5, "Man54", 4, {"MPlayer_Beep5"}, 3},
    {2, "Man54", 4, {}, 3},
    {3, "Man54", 4, {}, 3},
    {4, "Man54", 4, {}, 4},
};

// Gives the lit position, 0 for none and -1 when more than one is lit, so a shark left behind
// after a move fails a comparison with any real position.
int litShark(const lcd::Screen& scr) {
    int found = 0;
    for (int p = 1; p <= 6; ++p)
        if (scr.visible(lcd::Shark(p))) found = found ? -1 : p;
    return found;
}

// Stops one tick before the person in column 5 would be caught or lost, so the caller decides the
// outcome of the sixteenth by where the boats are.
void playFifteenWorkedTicks(Game& g) {
    g.drawsGive(false, 3);
    for (int i = 0; i < 15; ++i) {
        const WorkedTick& want = kWorkedExample[i];
        // The next column is drawn at ticks 8 and 12. Switching after the eighth lets the first
        // draw give 3 and the second 4.
        if (i == 8) g.drawsGive(false, 4);
        g.audio.clear();
        const std::uint32_t generatorBefore = g.d.random.state();
        g.tick();
        SCOPED_TRACE("tick " + std::to_string(i + 1));
        EXPECT_EQ(g.s.Column, want.column);
        EXPECT_EQ(people(g.screen), want.people);
        EXPECT_EQ(g.s.NextSpawnColumn, want.nextSpawnColumn);
        EXPECT_EQ(g.audio.plays(), want.sound);
        EXPECT_EQ(litShark(g.screen), want.shark);
        // Ten phases, one per tick: tick 10 is in phase 10 and tick 11 is back in phase 1.
        EXPECT_EQ(g.s.SmokePhase, i % 10 + 1);
        // The person stands in the top row through tick 3 and leaves it in tick 4, which still
        // counts as crowded. An unchanged generator state shows that no draw was made at all.
        if (i < 4) {
            EXPECT_EQ(g.d.random.state(), generatorBefore) << "nothing drawn while crowded";
        }
    }
}

}  // namespace

// A person moves only when the tick deals with their column. Column 5 has its turn at ticks 4, 8,
// 12 and 16, so Man51 reaches row 4 at tick 12 and is lost at 16.
TEST(WorkedExample, SixteenTicksWithoutAMoveEndInAMissInColumnFive) {
    Game g;
    ASSERT_EQ(g.d.random.state(), 0u);
    playFifteenWorkedTicks(g);
    g.audio.clear();
    g.tick();
    EXPECT_EQ(g.s.Column, 5);
    EXPECT_EQ(people(g.screen), "");
    EXPECT_TRUE(g.lit(Item::Im_Sinker5));
    EXPECT_EQ(g.s.Lives, 2);
    EXPECT_TRUE(g.lit(Item::Im_Miss1));
    EXPECT_FALSE(g.s.Playing);
    EXPECT_EQ(g.audio.plays(), Plays{"MPlayer_Miss:MISS.WAV"});
    EXPECT_EQ(runningTimers(g.d), "Timer_Smoke Timer_Miss1");
}

TEST(WorkedExample, OneRightMoveTurnsTheSixteenthTickIntoACatch) {
    Game g;
    g.keyDown(game::kVkRight);
    g.keyUp(game::kVkRight);
    ASSERT_EQ(g.s.BoatPosL, 2);
    ASSERT_EQ(g.s.BoatPosR, 5);
    playFifteenWorkedTicks(g);
    // The catch leaves nobody in any column, so this tick draws a next column; 2 differs from the
    // earlier 4 and makes the new draw visible.
    g.drawsGive(false, 2);
    g.audio.clear();
    g.tick();
    EXPECT_EQ(g.s.Score, 1);
    EXPECT_EQ(g.screen.digits(), "___1");
    EXPECT_TRUE(g.lit(lcd::BoatMan(5, 3)));
    EXPECT_EQ(people(g.screen), "");
    EXPECT_EQ(g.s.NextSpawnColumn, 2) << "a count of 0 draws the next column anew";
    EXPECT_EQ(g.audio.plays(), Plays{"MPlayer_Beep4"});
    EXPECT_TRUE(g.s.Playing);
}

namespace {

// One seat is filled per catch, in the order 3, 2, 4, 1, and seatTaken names the one expected
// next.
struct CatchCase {
    const char* name;
    std::vector<int> seatsTaken;
    bool personAbove;  // someone two rows up in the same column
    int seatTaken;
    Plays sound;
};

void PrintTo(const CatchCase& c, std::ostream* os) { *os << c.name; }

class Catch : public ::testing::TestWithParam<CatchCase> {};

}  // namespace

TEST_P(Catch, FillsSeatsThreeTwoFourThenOneAndBeepsOnlyForTheFirstThree) {
    const CatchCase& c = GetParam();
    Game g;
    g.placeBoats(2, 5);
    g.clearPeople();
    for (int m : c.seatsTaken) g.screen.show(lcd::BoatMan(5, m));
    g.screen.show(lcd::Man(5, 4));
    // Two rows above the catch, so the same tick that seats one person also moves this one from
    // row 2 to row 3.
    if (c.personAbove) g.screen.show(lcd::Man(5, 2));
    g.nextTickDealsWith(5);
    // Rules out a random spawn, which would add a person to the expected scene.
    g.drawsGive(false);
    g.tick();
    EXPECT_EQ(g.s.Score, 1);
    EXPECT_TRUE(g.lit(lcd::BoatMan(5, c.seatTaken)));
    EXPECT_EQ(people(g.screen), c.personAbove ? "Man53" : "");
    EXPECT_EQ(g.audio.plays(), c.sound);
}

// Seat 1 is filled without the catch beep. The Beep5 in the last row comes from the other person
// moving down in the column, not from the catch.
INSTANTIATE_TEST_SUITE_P(
    Seats, Catch,
    ::testing::Values(CatchCase{"EmptyBoat", {}, false, 3, {"MPlayer_Beep4"}},
                      CatchCase{"SeatThreeTaken", {3}, false, 2, {"MPlayer_Beep4"}},
                      CatchCase{"SeatsTwoThreeTaken", {2, 3}, false, 4, {"MPlayer_Beep4"}},
                      CatchCase{"SeatOneOnlyEmptyColumn", {2, 3, 4}, false, 1, {}},
                      CatchCase{"SeatOneOnlyColumnStillHoldsSomeone", {2, 3, 4}, true, 1, {"MPlayer_Beep5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A boat is present but has no free seat, so the person is lost just as if no boat were there.
TEST(Miss, FullBoatLosesThePersonAndHandsOverToTheChase) {
    Game g;
    g.placeBoats(2, 5);
    g.clearPeople();
    g.seat(5, {1, 2, 3, 4});
    g.screen.show(lcd::Man(5, 4));
    g.screen.show(lcd::Man(5, 2));
    g.screen.show(lcd::Man(3, 1));
    g.s.Lives = 1;
    g.screen.show(Item::Im_Miss1);
    g.screen.show(Item::Im_Miss2);
    // The picture, SharkPos and SharkStep are set to agree on a mid-patrol state, so the jump back
    // to position 1 for the chase can be seen.
    g.screen.hide(Item::Im_Shark1);
    g.screen.show(Item::Im_Shark4);
    g.s.SharkPos = 4;
    g.s.SharkStep = 2;
    g.screen.hide(Item::Im_NumPos3);  // as the bonus blink may have left it
    g.nextTickDealsWith(5);
    g.audio.clear();
    g.tick();
    EXPECT_EQ(g.s.Lives, 0);
    EXPECT_TRUE(g.lit(Item::Im_Miss3));
    EXPECT_TRUE(g.lit(Item::Im_Miss1) && g.lit(Item::Im_Miss2));
    EXPECT_EQ(g.s.Score, 0);
    EXPECT_EQ(g.screen.digits(), "___0");
    EXPECT_TRUE(g.lit(Item::Im_Sinker5));
    // Man52 is not moved to row 3 although its column was dealt with: the miss ends the tick
    // before the rest of the column moves.
    EXPECT_EQ(people(g.screen), "Man31 Man52") << "the rest of the scene stays";
    for (int m = 1; m <= 4; ++m) EXPECT_TRUE(g.lit(lcd::BoatMan(5, m)));
    EXPECT_EQ(litShark(g.screen), 1);
    EXPECT_EQ(g.s.SharkPos, 1);
    // The patrol count still goes from 2 to 3, as it advances even in a tick that ends in a miss.
    EXPECT_EQ(g.s.SharkStep, 3);
    EXPECT_EQ(g.s.Column, 5);
    EXPECT_EQ(g.audio.plays(), Plays{"MPlayer_Miss:MISS.WAV"});
    EXPECT_EQ(runningTimers(g.d), "Timer_Smoke Timer_Miss1");
    // One millisecond makes the smoke go on almost at once, while the first step of the chase
    // waits 900.
    EXPECT_EQ(g.d.timers.Timer_Smoke.interval(), 1);
    EXPECT_EQ(g.d.timers.Timer_Miss1.interval(), 900);
}

TEST(Miss, ChaseStartsEvenWhenTheMissSoundCannotOpen) {
    Game g;
    g.audio.failing["./SOUND/MISS.WAV"] = "The specified file was not found.";
    // Sixteen ticks without a move from a new game lose the person in column 5, as in the worked
    // example.
    g.ticks(16);
    ASSERT_TRUE(g.lit(Item::Im_Sinker5));
    EXPECT_FALSE(g.errors.texts.empty());
    EXPECT_TRUE(g.d.timers.Timer_Miss1.enabled());
    // The delay is counted from the miss itself, so the failed sound does not put the chase off.
    EXPECT_EQ(g.d.timers.Timer_Miss1.due(), g.clock.now() + 900);
}

namespace {

// The drawn field tells whether the tick used the generator. It separates a spawn that was not
// allowed from one that was drawn and failed.
struct SpawnCase {
    const char* name;
    std::vector<Item> before;
    int nextSpawnColumn;
    bool drawAddsAPerson;
    const char* after;  // column 3 is dealt with
    int nextSpawnColumnAfter;
    bool drawn;
};

void PrintTo(const SpawnCase& c, std::ostream* os) { *os << c.name; }

class Spawn : public ::testing::TestWithParam<SpawnCase> {};

}  // namespace

TEST_P(Spawn, FollowsTheCrowdCount) {
    const SpawnCase& c = GetParam();
    Game g;
    g.clearPeople();
    for (Item i : c.before) g.screen.show(i);
    g.s.NextSpawnColumn = c.nextSpawnColumn;
    // A drawn next column is 5, a value no row starts with, so a 5 afterwards means that it was
    // drawn anew.
    g.drawsGive(c.drawAddsAPerson, 5);
    g.nextTickDealsWith(3);
    // A marker state: any draw replaces it, so a state still at 777 means the tick drew nothing.
    g.d.random.reseed(777);
    g.tick();
    EXPECT_EQ(people(g.screen), c.after);
    EXPECT_EQ(g.s.NextSpawnColumn, c.nextSpawnColumnAfter);
    EXPECT_EQ(g.d.random.state() != 777u, c.drawn);
}

// The count covers other columns that hold people. Two or more, or a top row in use, block a spawn
// without a draw; one allows the random spawn alone; none also allows the guaranteed one and draws
// the next column. The blocked rows set the random draw to succeed, so a spawn made by mistake
// would show.
INSTANTIATE_TEST_SUITE_P(
    Rules, Spawn,
    ::testing::Values(
        SpawnCase{"TopRowOfAnotherColumnTaken", {Item::Im_Man21}, 3, true, "Man21", 3, false},
        SpawnCase{"PersonJustLeftTheTopOfThisColumn", {Item::Im_Man31}, 3, true, "Man32", 3, false},
        SpawnCase{"TwoOtherColumnsHoldPeople", {Item::Im_Man23, Item::Im_Man54}, 3, true, "Man23 Man54", 3, false},
        SpawnCase{"OneOtherColumnAllowsOnlyTheRandomSpawn", {Item::Im_Man23}, 3, false, "Man23", 3, true},
        SpawnCase{"OneOtherColumnRandomSpawn", {Item::Im_Man23}, 3, true, "Man23 Man31", 3, true},
        SpawnCase{"NobodyGuaranteedSpawn", {}, 3, false, "Man31", 5, true},
        SpawnCase{"NobodyGuaranteeForAnotherColumn", {}, 4, false, "", 5, true},
        SpawnCase{"LowerRowsOfThisColumnDoNotCount", {Item::Im_Man32}, 0, true, "Man31 Man33", 5, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SharkPatrol, MovesEveryFifthTickAndWrapsFromSixToOne) {
    Game g;
    g.screen.hide(Item::Im_Shark1);
    g.screen.show(Item::Im_Shark6);
    g.s.SharkPos = 6;
    g.s.SharkStep = 4;
    g.tick();
    EXPECT_EQ(litShark(g.screen), 1);
    // The shark moves in the tick that takes the count from 4 to 5. The count then starts over and
    // is back at 4 after four more ticks, so the next move comes at the fifth.
    EXPECT_EQ(g.s.SharkStep, 5);
    g.ticks(4);
    EXPECT_EQ(litShark(g.screen), 1);
    EXPECT_EQ(g.s.SharkStep, 4);
    g.tick();
    EXPECT_EQ(litShark(g.screen), 2);
}
