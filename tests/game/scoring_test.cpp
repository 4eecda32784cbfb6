// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/scoring.h"
#include "game_fixture.h"

using gametest::Game;
using gametest::runningTimers;
using lcd::Item;

namespace {

// Checks what scoring does beyond adding points: the speed steps, the hold at 999, the digits
// shown, and the bonus at 300 with its pause and blink. The table test scores its way up from a
// new game, while the others write a score and its matching level fields directly and then score
// once more. AtTheBonus brings a game to 300 through a real catch, and the bonus tests then move
// by offsets from that moment. Score, SpeedLevel, LevelPoints and the tick interval have to be set
// together, because a speed step depends on them as a group.
struct SpeedCase {
    int score;  // reached one point at a time from a new game
    int level;
    int tickInterval;
    int spawnOdds;
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.score; }

class SpeedLevels : public ::testing::TestWithParam<SpeedCase> {};

}  // namespace

TEST_P(SpeedLevels, EveryTenPointsSetTheLevelsIntervalAndOdds) {
    const SpeedCase& c = GetParam();
    Game g;
    while (g.s.Score < c.score && g.s.Score < 999) g.scorePoint();
    // The loop stops at 999 at the latest, so the row for 1000 scores once more against the limit
    // and expects the values of level 9 unchanged.
    if (c.score > 999) g.scorePoint();
    EXPECT_EQ(g.s.SpeedLevel, c.level);
    EXPECT_EQ(g.d.timers.TimerGioco.interval(), c.tickInterval);
    EXPECT_EQ(g.s.SpawnOdds, c.spawnOdds);
}

// Level 0 has two intervals: 170 in a new game and 175 once a step returns to it at 100. The odds
// depend on more than the level too: level 2 has 11 at 29 points but 8 at 120.
INSTANTIATE_TEST_SUITE_P(Table, SpeedLevels,
                         ::testing::Values(SpeedCase{9, 0, 170, 11}, SpeedCase{10, 1, 166, 11},
                                           SpeedCase{29, 2, 159, 11}, SpeedCase{30, 3, 151, 7},
                                           SpeedCase{50, 5, 135, 7}, SpeedCase{60, 6, 128, 6},
                                           SpeedCase{90, 9, 109, 6}, SpeedCase{100, 0, 175, 8},
                                           SpeedCase{120, 2, 159, 8}, SpeedCase{300, 0, 175, 8},
                                           SpeedCase{990, 9, 109, 6}, SpeedCase{1000, 9, 109, 6}));

// LevelPoints still rolls from 9 to 0 at the limit, but no step follows; a step from level 9 would
// have led to level 0 and an interval of 175.
TEST(Trasforma_Score, HoldsAt999WithoutRedrawSpeedStepOrBonus) {
    Game g;
    g.s.Score = 999;
    g.s.SpeedLevel = 9;
    g.s.LevelPoints = 9;
    g.d.timers.TimerGioco.setInterval(109);
    // Draws the score by hand, since writing the field does not change the digits.
    game::Trasforma_Score(g.d, g.s.Score);
    ASSERT_EQ(g.screen.digits(), "_999");
    g.scorePoint();
    EXPECT_EQ(g.s.Score, 999);
    EXPECT_EQ(g.s.LevelPoints, 0);
    EXPECT_EQ(g.s.SpeedLevel, 9);
    EXPECT_EQ(g.d.timers.TimerGioco.interval(), 109);
    EXPECT_EQ(g.screen.digits(), "_999");
    EXPECT_TRUE(g.s.Playing);

    // Double points jump 998 to 1000: held at 999, but the digits keep 998.
    g.s.Score = 998;
    game::Trasforma_Score(g.d, g.s.Score);
    g.s.PointsPerRescue = 2;
    g.scorePoint();
    EXPECT_EQ(g.s.Score, 999);
    EXPECT_EQ(g.screen.digits(), "_998");
}

TEST(Trasforma_Score, HighScoreShownWhileNoGameRunsNeverGrantsTheBonus) {
    testing_support::DeviceHarness h;
    // The stored value has to be in place before start() for the device to show it.
    h.store.values["hiscoreb"] = 300;
    h.start();
    h.audio.clear();
    // Press without release shows the high score and starts no game. The value 300 is the one that
    // grants the bonus in play, so no timer and no sound may follow.
    h.press(Item::Puls_GameB);
    EXPECT_EQ(h.screen.digits(), "_300");
    EXPECT_EQ(runningTimers(h.d), "");
    EXPECT_TRUE(h.audio.log.empty());
}

TEST(Trasforma_Score, StoredHighScoreOutOfRangeShowsBlankSlots) {
    // Both values lie outside 0 to 999, one on each side. The blanks for 1500 show that the value
    // is drawn before it is lowered, as 999 would appear as "_999"; -5 stays as it is.
    for (int stored : {1500, -5}) {
        testing_support::DeviceHarness h;
        h.store.values["hiscorea"] = stored;
        h.start();
        h.press(Item::Puls_GameA);
        EXPECT_EQ(h.screen.digits(), "____") << stored;
        EXPECT_EQ(h.s.HiscoreA, stored > 999 ? 999 : stored) << "lowered in memory only";
        EXPECT_TRUE(h.store.writes.empty());
    }
}

namespace {

// A game at 299 whose next tick catches a person in column 4 into the
// empty boat there, which makes 300.
struct AtTheBonus : Game {
    explicit AtTheBonus(int livesBefore) {
        s.Score = 299;
        s.SpeedLevel = 9;
        // Nine points toward the next step make the catch do two things at once: complete the ten
        // for level 0 and reach 300.
        s.LevelPoints = 9;
        s.SpawnOdds = 6;
        s.Lives = livesBefore;
        // The miss pictures have to match the lives: one life left means two are lit.
        if (livesBefore < 3) screen.show(Item::Im_Miss1);
        if (livesBefore < 2) screen.show(Item::Im_Miss2);
        d.timers.TimerGioco.setInterval(109);
        game::Trasforma_Score(d, s.Score);
        clearPeople();
        screen.show(lcd::Man(4, 4));
        nextTickDealsWith(4);
        // The step to level 0 comes before the spawn, so the draw is made at odds 8.
        time.utc = gametest::spawnDraws(8, true, 3);
        tick();
        // The bonus starts inside this tick, so the clock now is the zero point for at().
        bonusAt = clock.now();
    }
    platform::Millis bonusAt = 0;
    // Takes an offset from the bonus, not a duration, so calls have to come in rising order.
    void at(platform::Millis sinceBonus) { advance(bonusAt + sinceBonus - clock.now()); }
};

}  // namespace

TEST(Bonus, ReachedByACatchStillSeatsDescendsSpawnsAndBeeps) {
    AtTheBonus g(3);
    EXPECT_EQ(g.s.Score, 300);
    EXPECT_EQ(g.screen.digits(), "_300");
    EXPECT_TRUE(g.lit(lcd::BoatMan(4, 3)));
    EXPECT_FALSE(g.lit(lcd::Man(4, 4)));
    EXPECT_TRUE(g.lit(lcd::Man(4, 1))) << "the spawn after the catch";
    EXPECT_EQ(g.s.NextSpawnColumn, 3);
    // The catch beep is the last entry because scoring, and with it the bonus sound, runs before
    // the rest of the catch. The order of this list pins that sequence.
    EXPECT_EQ(g.audio.log, (std::vector<std::string>{"stop MPlayer_Beep2", "stop MPlayer_Beep3", "stop MPlayer_Beep4",
                                                      "stop MPlayer_Beep5", "stop MPlayer_Miss", "close MPlayer_Miss",
                                                      "open MPlayer_Miss ./SOUND/CHANCE.WAV",
                                                      "play MPlayer_Miss:CHANCE.WAV", "play MPlayer_Beep4"}));
    // The speed step to level 0 comes first, then the pause freezes play.
    EXPECT_EQ(g.s.SpeedLevel, 0);
    EXPECT_EQ(g.d.timers.TimerGioco.interval(), 175);
    EXPECT_EQ(g.s.SpawnOdds, 8);
    EXPECT_FALSE(g.s.Playing);
    EXPECT_TRUE(g.s.GameRunning);
    EXPECT_EQ(runningTimers(g.d), "Timer_Chance TimerBlink");
}

TEST(Bonus, WithNoMissBlinksTheScoreAndDoublesPointsAfterThePause) {
    AtTheBonus g(3);
    EXPECT_EQ(g.s.PointsPerRescue, 2);
    const std::pair<platform::Millis, const char*> timeline[] = {
        {799, "_300"}, {800, "_..."}, {1600, "_300"}, {2400, "_..."}, {3200, "_300"}, {4000, "_..."}, {4800, "_300"},
    };
    // The digits flip at 800 ms steps from the bonus on and go on past the end of the pause at
    // 3700. At 4000 they are therefore hidden while play is live.
    for (auto [ms, digits] : timeline) {
        g.at(ms);
        EXPECT_EQ(g.screen.digits(), digits) << ms;
        EXPECT_EQ(g.s.Playing, ms >= 3700) << ms;
    }
    EXPECT_EQ(g.d.timers.TimerGioco.interval(), 175);

    // Double points still reach a speed step at 310.
    for (int i = 0; i < 5; ++i) g.scorePoint();
    EXPECT_EQ(g.s.Score, 310);
    EXPECT_EQ(g.d.timers.TimerGioco.interval(), 166);
}

TEST(Bonus, AfterMissesRestoresTheChancesWithSinglePointsAndNoBlink) {
    // One life left and two misses lit: the bonus restores lives in place of doubling points, and
    // the blink timer does not start.
    AtTheBonus g(1);
    EXPECT_EQ(g.s.Lives, 3);
    EXPECT_EQ(g.s.PointsPerRescue, 1);
    EXPECT_FALSE(g.lit(Item::Im_Miss1));
    EXPECT_FALSE(g.lit(Item::Im_Miss2));
    EXPECT_EQ(runningTimers(g.d), "Timer_Chance");
    g.at(3699);
    EXPECT_FALSE(g.s.Playing);
    g.at(3700);
    EXPECT_TRUE(g.s.Playing);
    EXPECT_EQ(runningTimers(g.d), "TimerGioco TimerLiberaL TimerLiberaR");
    // The tick starts again with a full interval of 175 from the end of the pause, not with what
    // was left before it.
    EXPECT_EQ(g.d.timers.TimerGioco.due(), g.clock.now() + 175);
    EXPECT_EQ(g.screen.digits(), "_300");
}

// The bonus is reached by scoring directly, without a tick. A failing sound reports its error, but
// the doubled points and the end of the pause at 3700 do not depend on it.
TEST(Bonus, PauseEndsEvenWhenTheBonusSoundCannotOpen) {
    Game g;
    g.audio.failing["./SOUND/CHANCE.WAV"] = "The specified file was not found.";
    g.s.Score = 299;
    g.s.LevelPoints = 9;
    g.s.SpeedLevel = 9;
    g.scorePoint();
    ASSERT_FALSE(g.errors.texts.empty());
    EXPECT_EQ(g.errors.texts.front(), "The specified file was not found.");
    EXPECT_EQ(g.s.PointsPerRescue, 2);
    g.advance(3700);
    EXPECT_TRUE(g.s.Playing);
    EXPECT_TRUE(g.d.timers.TimerGioco.enabled());
}

TEST(Bonus, MissDuringTheBlinkStopsItWithTheDigitsShown) {
    AtTheBonus g(3);
    g.at(4000);
    ASSERT_EQ(g.screen.digits(), "_...");
    // One tick has run since the pause ended, at 3700 + 175 = 3875, and took column 5. The next
    // one deals with column 2, where the person is placed.
    ASSERT_EQ(g.s.Column, 5);
    g.screen.show(lcd::Man(2, 4));  // over position 2, where no boat waits
    g.tick();
    ASSERT_FALSE(g.s.Playing);
    EXPECT_EQ(g.screen.digits(), "_300");
    EXPECT_FALSE(g.d.timers.TimerBlink.enabled());
    // Two full blink periods pass, so a blink still running would have hidden the digits at 800.
    g.advance(1600);
    EXPECT_EQ(g.screen.digits(), "_300");
}

TEST(ResetHole, DuringTheBonusPausePlayNeverResumes) {
    AtTheBonus g(3);
    g.at(1000);
    g.click(Item::Sh_ACL);
    EXPECT_EQ(runningTimers(g.d), "");
    // Runs far past 3700, where the pause would have ended and restarted the tick had its timer
    // survived the reset.
    g.advance(10000);
    EXPECT_FALSE(g.s.Playing);
    EXPECT_FALSE(g.s.GameRunning);
    EXPECT_EQ(runningTimers(g.d), "");
}
