// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/boats.h"
#include "game_fixture.h"

using gametest::Game;
using lcd::Item;

namespace {

// Plays out a miss on a simulated clock and checks the chase that follows it, up to resumed play
// or game over. MissGame stages the lost person; from then on its scheduler hook compares the lit
// shark and sinker with their last values after a timer fires, and appends the changes and sounds
// to a trace of timed lines. Tests move by offsets from the miss, so loseNextPersonIn has to run
// before advanceToAfterMiss. They then compare the trace, or the game state, with the timetable.
int shownShark(const lcd::Screen& scr) {
    for (int p = 1; p <= 6; ++p)
        if (scr.visible(lcd::Shark(p))) return p;
    return 0;
}

// Positions run to 6, one past the last column used for a loss here, because the pushes carry the
// person on to 6. Gives 0 when no sinker is lit.
int shownSinker(const lcd::Screen& scr) {
    for (int c = 2; c <= 6; ++c)
        if (scr.visible(lcd::Sinker(c))) return c;
    return 0;
}

// A game whose next tick loses a person in a column where no boat waits,
// with a record of what the shark, the person in the water and the sounds do
// afterwards, in milliseconds from that tick.
struct MissGame : Game {
    explicit MissGame(Item button) : Game(button) {
        // The hook captures this, so the object has to stay where it was built for as long as
        // timers can fire.
        d.scheduler.afterFire = [this](const platform::Timer&) {
            if (recording) note();
        };
    }

    void loseNextPersonIn(int column) {
        // A failed ASSERT in this helper returns from the helper alone, not from the calling test.
        // Recording then stays off and the trace stays empty.
        ASSERT_FALSE(lit(lcd::Boat(column)));
        clearPeople();
        screen.show(lcd::Man(column, 4));
        nextTickDealsWith(column);
        tick();
        ASSERT_FALSE(s.Playing);
        ASSERT_EQ(shownSinker(screen), column);
        missAt = clock.now();
        // The state right after the miss is the baseline, so the trace holds later changes and not
        // the miss itself. The sounds of the miss are dropped for the same reason.
        shark = shownShark(screen);
        sinker = shownSinker(screen);
        audio.clear();
        recording = true;
    }
    // Takes an offset from the miss, not a duration: after a call with 5574, a call with 5575
    // moves the clock by 1 ms. Offsets have to rise from call to call.
    void advanceToAfterMiss(platform::Millis ms) { advance(missAt + ms - clock.now()); }

    void note() {
        const std::string at = std::to_string(clock.now() - missAt) + " ";
        // Within one firing the order is shark, sinker, sounds. The expected list relies on it for
        // lines that share a time.
        if (shownShark(screen) != shark) {
            shark = shownShark(screen);
            trace.push_back(at + "shark " + std::to_string(shark));
        }
        if (shownSinker(screen) != sinker) {
            sinker = shownSinker(screen);
            trace.push_back(at + "sinker " + (sinker ? std::to_string(sinker) : "gone"));
        }
        for (const auto& p : audio.plays()) trace.push_back(at + "play " + p);
        // Emptying the log here keeps a sound from being written again at the next firing. It also
        // means a test that reads the audio log itself has to switch recording off first.
        audio.clear();
    }

    bool recording = false;
    platform::Millis missAt = 0;
    int shark = 0;
    int sinker = 0;
    std::vector<std::string> trace;
};

struct ChaseCase {
    int column;
    std::vector<int> pushes;  // times at which the person in the water moves right
};

void PrintTo(const ChaseCase& c, std::ostream* os) { *os << "column " << c.column; }

class MissTimeline : public ::testing::TestWithParam<ChaseCase> {};

// Checks the whole trace for equality, so an extra step, push or sound fails the test as surely as
// a missing one.
TEST_P(MissTimeline, SharkStepsPushesAndPlayAgainFollowTheTimetable) {
    const auto& c = GetParam();
    MissGame g(Item::Puls_GameB);
    g.keyDown(game::kVkRight);  // the boat to the right shore, away from every column
    g.keyUp(game::kVkRight);
    g.keyDown(game::kVkRight);
    g.keyUp(game::kVkRight);
    g.loseNextPersonIn(c.column);
    g.advanceToAfterMiss(5575);

    std::vector<std::pair<int, std::string>> expected;
    // Five steps 755 ms apart take the shark from 2 at 900 to 6 at 3920, with a beep at each. The
    // end sound at 4675 comes one more 755 ms later.
    for (int k = 0; k < 5; ++k) {
        expected.emplace_back(900 + 755 * k, "shark " + std::to_string(k + 2));
        expected.emplace_back(900 + 755 * k, "play MPlayer_Beep4");
    }
    for (std::size_t i = 0; i < c.pushes.size(); ++i)
        expected.emplace_back(c.pushes[i], "sinker " + std::to_string(c.column + static_cast<int>(i) + 1));
    expected.emplace_back(4675, "play MPlayer_Miss:MISS2.WAV");
    expected.emplace_back(5125, "sinker gone");
    expected.emplace_back(5575, "shark 1");  // play set up again
    expected.emplace_back(5575, "play MPlayer_Beep5");
    // The sort has to be stable: the shark line and its beep carry the same time and must keep the
    // order in which note() writes them.
    std::stable_sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::string> lines;
    for (auto& [at, what] : expected) lines.push_back(std::to_string(at) + " " + what);
    EXPECT_EQ(g.trace, lines);

    EXPECT_TRUE(g.s.Playing);
    EXPECT_TRUE(g.s.GameRunning);
    EXPECT_EQ(g.s.Lives, 2);
    EXPECT_EQ(gametest::runningTimers(g.d), "TimerGioco");  // the smoke stopped with the chase
}

// The first push comes 350 ms after the shark reaches the person's own column: for column 3, 1655
// + 350 = 2005. Later pushes follow at 755 ms until the person is at 6, so column c has 6 - c of
// them.
INSTANTIATE_TEST_SUITE_P(Columns, MissTimeline,
                         ::testing::Values(ChaseCase{2, {1250, 2005, 2760, 3515}}, ChaseCase{3, {2005, 2760, 3515}},
                                           ChaseCase{4, {2760, 3515}}, ChaseCase{5, {3515}}),
                         [](const auto& info) { return "Column" + std::to_string(info.param.column); });

TEST(MissSequence, FailingChaseEndSoundStillSinksThePersonAndPlaysAgain) {
    MissGame g(Item::Puls_GameA);
    // Only the sound at the end of the chase fails here. The error is reported at 4675, yet the
    // smoke stops then and the steps at 5125 and 5575 still come on time.
    g.audio.failing["./SOUND/MISS2.WAV"] = "Cannot open the file";
    g.loseNextPersonIn(2);
    g.advanceToAfterMiss(4675);
    ASSERT_FALSE(g.errors.texts.empty());
    EXPECT_EQ(g.errors.texts.front(), "Cannot open the file");
    EXPECT_FALSE(g.d.timers.Timer_Smoke.enabled());
    g.advanceToAfterMiss(5125);
    EXPECT_EQ(shownSinker(g.screen), 0);
    g.advanceToAfterMiss(5575);
    EXPECT_TRUE(g.s.Playing);
}

struct GameOverCase {
    const char* name;
    Item game;
    int hiscoreA, hiscoreB, score;
    // The exact list of store writes expected, as key=value; an empty list means the store is not
    // touched.
    std::vector<std::string> writes;
    int hiscoreAAfter, hiscoreBAfter;
};

void PrintTo(const GameOverCase& c, std::ostream* os) { *os << c.name; }

class GameOver : public ::testing::TestWithParam<GameOverCase> {};

TEST_P(GameOver, LastMissEndsTheGameAndStoresOnlyAStrictlyBeatenBestOnce) {
    const auto& c = GetParam();
    MissGame g(c.game);
    g.s.HiscoreA = c.hiscoreA;
    g.s.HiscoreB = c.hiscoreB;
    g.s.Score = c.score;
    // With one life left, the coming miss is the last, so the step at 5575 ends the game instead
    // of setting play up again.
    g.s.Lives = 1;
    g.loseNextPersonIn(2);
    g.advanceToAfterMiss(5575 - 1);
    EXPECT_TRUE(g.s.GameRunning);
    EXPECT_TRUE(g.store.writes.empty());

    g.advanceToAfterMiss(5575);
    EXPECT_FALSE(g.s.GameRunning);
    EXPECT_FALSE(g.s.Playing);
    EXPECT_EQ(shownShark(g.screen), 1);
    // The stored position stays where the chase ended although the lit picture is back at 1, so
    // the two are checked separately.
    EXPECT_EQ(g.s.SharkPos, 6);
    EXPECT_TRUE(g.lit(Item::Im_Miss3));
    EXPECT_EQ(gametest::runningTimers(g.d), "Timer_Smoke Timer_Miss3");  // the smoke rises again
    EXPECT_EQ(g.store.writes, c.writes);
    EXPECT_EQ(g.s.HiscoreA, c.hiscoreAAfter);
    EXPECT_EQ(g.s.HiscoreB, c.hiscoreBAfter);

    // Four more firings at 450 ms lead to 7375. Unchanged writes show that the score is stored
    // once and not at each repetition.
    g.advanceToAfterMiss(5575 + 4 * 450);  // the game-over step repeats
    EXPECT_EQ(g.store.writes, c.writes);
    EXPECT_FALSE(g.s.GameRunning);
    EXPECT_TRUE(g.d.timers.Timer_Miss3.enabled());
}

// A score equal to the best writes nothing: 120 against 120, and 0 against 0 on a first run. In
// the Game B win, 7 beats 3 although Game A's best is 50, so the two bests are compared apart.
INSTANTIATE_TEST_SUITE_P(
    Scores, GameOver,
    ::testing::Values(GameOverCase{"GameABeatsItsBest", Item::Puls_GameA, 120, 500, 121, {"HiScoreA=121"}, 121, 500},
                      GameOverCase{"GameAEqualsItsBest", Item::Puls_GameA, 120, 0, 120, {}, 120, 0},
                      GameOverCase{"GameBBeatsOnlyItsOwnBest", Item::Puls_GameB, 50, 3, 7, {"HiScoreB=7"}, 50, 7},
                      GameOverCase{"NothingScoredOnAFirstRun", Item::Puls_GameB, 0, 0, 0, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameOverThenNewGame, SetUpOfPlayRunsAgainWithinFourHundredFiftyMilliseconds) {
    MissGame g(Item::Puls_GameA);
    g.s.Lives = 1;
    g.loseNextPersonIn(2);
    g.advanceToAfterMiss(5575);
    ASSERT_FALSE(g.s.GameRunning);
    // The hook clears the audio log after a firing while recording is on, which would spoil the
    // count of beeps below.
    g.recording = false;

    // Held Game B: the repeating game-over step shows the shark on the cleared screen.
    g.advanceToAfterMiss(5575 + 100);
    g.press(Item::Puls_GameB);
    EXPECT_EQ(shownShark(g.screen), 0);
    g.advanceToAfterMiss(5575 + 450);
    EXPECT_EQ(shownShark(g.screen), 1);

    g.advanceToAfterMiss(5575 + 500);
    g.audio.clear();
    g.release(Item::Puls_GameB);
    const platform::Millis started = g.clock.now();
    // Moving the boat off its starting place makes the second set-up visible, since that puts it
    // back from 3 to 4.
    g.keyDown(game::kVkLeft);
    g.keyUp(game::kVkLeft);
    ASSERT_EQ(g.s.BoatPosL, 3);

    // The game-over timer keeps running through the start of the new game. It fires next at 5575 +
    // 900, which is 400 ms after the button was released.
    g.advanceToAfterMiss(5575 + 900 - 1);
    EXPECT_EQ(g.s.BoatPosL, 3);
    g.advanceToAfterMiss(5575 + 900);
    EXPECT_EQ(g.s.BoatPosL, 4);
    EXPECT_TRUE(g.lit(lcd::Boat(4)));
    EXPECT_FALSE(g.lit(lcd::Boat(3)));
    EXPECT_EQ(g.s.Column, 5);
    const auto plays = g.audio.plays();
    // One beep belongs to the start on release and one to the repeated set-up, as the log was
    // cleared just before the release.
    EXPECT_EQ(std::count(plays.begin(), plays.end(), "MPlayer_Beep5"), 2);
    EXPECT_FALSE(g.d.timers.Timer_Miss3.enabled());
    // Ticks came 170 and 340 ms after the start and the third is due at 510. Restarting the tick
    // at the second set-up would have put it at 400 + 170 = 570.
    EXPECT_EQ(g.d.timers.TimerGioco.due(), started + 3 * 170);  // the tick keeps its period
    EXPECT_TRUE(g.s.GameRunning);
    EXPECT_TRUE(g.s.Playing);
}

}  // namespace
