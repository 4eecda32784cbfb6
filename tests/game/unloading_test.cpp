// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "game/boats.h"
#include "game_fixture.h"

using gametest::Game;
using lcd::Item;

namespace {

// Follows passengers from a boat at the shore through the seats, off at the exit and along the
// shore path, and checks the timing, the score and what interrupts them. ShoreCase describes one
// shore, and ShoreFixture uses it to steer the boat there and to write seats and path as text
// counted from the exit, so both shores share one set of expectations. The boat has to arrive
// first; the shore's timer then drives the movement, one change per firing, and a hook records the
// scene after it. The last tests let the boat leave, or the bonus begin, in mid-walk.
struct ShoreCase {
    const char* name;
    int key;
    int position;
    lcd::Side side;
    int exitSeat;
    platform::Timer game::Timers::*timer;
};

void PrintTo(const ShoreCase& c, std::ostream* os) { *os << c.name; }

// The exit is the seat nearest the shore: seat 1 at position 1 on the left, seat 4 at position 6
// on the right.
const ShoreCase kLeftShore{"Left", game::kVkLeft, 1, lcd::Side::L, 1, &game::Timers::TimerLiberaL};
const ShoreCase kRightShore{"Right", game::kVkRight, 6, lcd::Side::R, 4, &game::Timers::TimerLiberaR};

// A Game B boat that has just arrived at a shore with its passengers. The game
// tick is stopped, so only the boat and its shore move. Seats are written from
// the exit seat outward ("x..." is a passenger in the exit seat), which makes
// the two shores' timetables one table.
struct ShoreFixture {
    explicit ShoreFixture(const ShoreCase& shore) : shore(shore), g(Item::Puls_GameB) {
        g.d.timers.TimerGioco.setEnabled(false);
        g.d.scheduler.afterFire = [this](const platform::Timer& t) {
            // Only this shore's timer adds a row, so a row stands for one unloading step and other
            // timers do not disturb the count.
            if (&t == &timer()) trace.push_back(row());
        };
    }

    // Passengers are seated one place before the shore and the last press carries them in, so
    // unloading starts from a real arrival. The string needs four characters.
    void arriveWith(const std::string& seats) {
        const int before = shore.position == 1 ? 2 : 5;
        while (g.s.BoatPosL != before) press();
        for (int i = 1; i <= 4; ++i) g.screen.setVisible(lcd::BoatMan(before, seatNo(i)), seats[i - 1] == 'x');
        press();
        arrivedAt = g.clock.now();
    }
    void press() {
        g.keyDown(shore.key);
        g.keyUp(shore.key);
    }
    // Until the shore's timer has stopped itself.
    void runIdle() {
        // Jumps from one due time to the next. The limit of 100 firings ends the loop if the timer
        // does not stop itself, and the test then fails instead of hanging.
        for (int guard = 0; guard < 100 && timer().enabled(); ++guard) g.advance(timer().due() - g.clock.now());
    }

    platform::Timer& timer() { return g.d.timers.*shore.timer; }
    // Mirrors the seats for the right shore: 1 from the exit is seat 4, and 4 from the exit is
    // seat 1.
    int seatNo(int fromExit) const { return shore.exitSeat == 1 ? fromExit : 5 - fromExit; }
    // Reads the seats at the shore position, so they show as empty once the boat has left.
    std::string seats() const {
        std::string out;
        for (int i = 1; i <= 4; ++i) out += g.lit(lcd::BoatMan(shore.position, seatNo(i))) ? 'x' : '.';
        return out;
    }
    std::string path() const {
        std::string out;
        for (int i = 1; i <= 3; ++i) out += g.lit(lcd::Safe(shore.side, i)) ? 'x' : '.';
        return out;
    }
    // "seats|path" after a tick.
    std::string row() const { return seats() + "|" + path(); }

    // A reference, not a copy: the case passed in has to outlive the fixture.
    const ShoreCase& shore;
    Game g;
    std::vector<std::string> trace;
    platform::Millis arrivedAt = 0;
};

class ShoreUnloading : public ::testing::TestWithParam<ShoreCase> {};

TEST_P(ShoreUnloading, FollowsTheTimetableOfTwoPassengers) {
    ShoreFixture f(GetParam());
    struct Tick {
        platform::Millis at;
        std::string after;
        int score;
        int interval;
    };
    std::vector<Tick> seen;
    // Replaces the hook set by the fixture, so its trace stays empty in this test. The interval is
    // read after the firing and is therefore the wait until the next row.
    f.g.d.scheduler.afterFire = [&](const platform::Timer& t) {
        if (&t == &f.timer()) seen.push_back({f.g.clock.now() - f.arrivedAt, f.row(), f.g.s.Score, t.interval()});
    };
    f.arriveWith(".xx.");
    // Goes well past the last row at 1380, so a firing too many would show up in the size check.
    f.g.advance(2000);

    // Moving between seats runs at 90 ms and walking the path at 140. The first passenger steps
    // off at 270, so the next rows are 410, 550 and 690; the path is then clear, 90 returns, and
    // the next seat move is at 780. The final row changes nothing: that firing finds no one left
    // and stops the timer.
    const std::vector<Tick> expected{
        {90, "x.x.|...", 0, 90},    {180, "xx..|...", 0, 90},   {270, ".x..|x..", 1, 140},
        {410, ".x..|.x.", 1, 140},  {550, ".x..|..x", 1, 140},  {690, ".x..|...", 1, 90},
        {780, "x...|...", 1, 90},   {870, "....|x..", 2, 140},  {1010, "....|.x.", 2, 140},
        {1150, "....|..x", 2, 140}, {1290, "....|...", 2, 90},  {1380, "....|...", 2, 90},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("tick " + std::to_string(i + 1));
        EXPECT_EQ(seen[i].at, expected[i].at);
        EXPECT_EQ(seen[i].after, expected[i].after);
        EXPECT_EQ(seen[i].score, expected[i].score);
        EXPECT_EQ(seen[i].interval, expected[i].interval);
    }
    EXPECT_FALSE(f.timer().enabled());
    EXPECT_EQ(f.g.s.LevelPoints, 2);
}

struct LoadCase {
    const char* name;
    std::string seats;
    bool playing;
    // Only the start of the trace is compared; the end is checked through the empty final row and
    // the score.
    std::vector<std::string> firstTicks;
    int score;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class ShoreLoads : public ::testing::TestWithParam<std::tuple<ShoreCase, LoadCase>> {};

TEST_P(ShoreLoads, ClosesUpTowardTheExitSeatAndStepsOffOneAtATime) {
    const auto& [shore, load] = GetParam();
    ShoreFixture f(shore);
    f.arriveWith(load.seats);
    // Set after the arrival, so the boat still gets to the shore while the unloading itself runs
    // with play not live.
    f.g.s.Playing = load.playing;
    f.runIdle();

    // Guards the range below, which would run past the end of a shorter trace.
    ASSERT_GE(f.trace.size(), load.firstTicks.size());
    EXPECT_EQ(std::vector<std::string>(f.trace.begin(), f.trace.begin() + static_cast<long>(load.firstTicks.size())),
              load.firstTicks);
    EXPECT_EQ(f.row(), "....|...");
    EXPECT_EQ(f.g.s.Score, load.score);
    EXPECT_EQ(f.g.s.LevelPoints, load.score);
}

// In the full boat the others stay seated while a figure is on the path. Once it is clear, the gap
// travels outward one seat per firing, from "x.xx" to "xxx.", before the next passenger steps off.
// With play not live the passengers still leave, but no points are added.
const LoadCase kLoads[] = {
    {"FullBoat",
     "xxxx",
     true,
     {".xxx|x..", ".xxx|.x.", ".xxx|..x", ".xxx|...", "x.xx|...", "xx.x|...", "xxx.|...", ".xx.|x.."},
     4},
    {"OnePassengerInTheThirdSeat", "..x.", true, {".x..|...", "x...|...", "....|x..", "....|.x."}, 1},
    {"EmptyBoat", "....", true, {"....|..."}, 0},
    {"WhilePlayIsNotLive", ".xx.", false, {"x.x.|...", "xx..|...", ".x..|x.."}, 0},
};

// Joins shore and load, as in LeftFullBoat, so that the eight combinations get distinct names.
std::string loadName(const ::testing::TestParamInfo<std::tuple<ShoreCase, LoadCase>>& info) {
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Shores, ShoreUnloading, ::testing::Values(kLeftShore, kRightShore),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Shores, ShoreLoads,
                         ::testing::Combine(::testing::Values(kLeftShore, kRightShore), ::testing::ValuesIn(kLoads)),
                         loadName);

TEST(ShoreEdges, FigureWalksOnAfterTheBoatLeavesWithItsOtherPassengers) {
    ShoreFixture f(kLeftShore);
    f.arriveWith("xx..");
    f.g.advance(90);  // step-off
    ASSERT_EQ(f.row(), ".x..|x..");
    // The boat leaves with the figure on the first path step. The timer finishes that walk, but
    // the passenger still aboard stays in seat 2 and scores nothing, so the score remains 1.
    f.g.keyDown(game::kVkRight);
    f.g.keyUp(game::kVkRight);
    EXPECT_TRUE(f.g.lit(lcd::BoatMan(2, 2)));
    f.runIdle();
    EXPECT_EQ(f.path(), "...");
    EXPECT_TRUE(f.g.lit(lcd::BoatMan(2, 2)));
    EXPECT_EQ(f.g.s.Score, 1);
}

TEST(ShoreEdges, StepOffThatReachesThreeHundredPausesTheShoreForTheBonus) {
    ShoreFixture f(kLeftShore);
    auto& s = f.g.s;
    s.Score = 299;
    // The step-off is the tenth point of the level as well as the one that makes 300, so it sets
    // off a speed step together with the bonus.
    s.LevelPoints = 9;
    s.SpeedLevel = 9;
    f.arriveWith("x...");
    f.g.advance(90);  // step-off: 300
    EXPECT_EQ(s.Score, 300);
    EXPECT_FALSE(s.Playing);
    EXPECT_FALSE(f.timer().enabled());
    // The pause stops the shore's timer too. Resumed at 3700, it waits a full walking interval, so
    // the figure moves at 3840; a seat interval of 90 would have moved it at 3790.
    f.g.advance(3700 + 140 - 1);
    EXPECT_EQ(f.path(), "x..");
    f.g.advance(1);  // the pause ended at 3700 and the walk goes on at its own pace
    EXPECT_EQ(f.path(), ".x.");
}

}  // namespace
