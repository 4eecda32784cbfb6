// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/control.h"
#include "game_fixture.h"

using game::MouseButton;
using gametest::Game;
using gametest::runningTimers;
using gametest::stateText;
using lcd::Item;

namespace {

// Works the game buttons and the reset hole as a user would and compares the screen dump, game
// state, sounds and running timers. Pressing and releasing are separate steps with separate
// effects: a held game button shows its mark and high score and its release starts the game, while
// a held reset hole stops the timers and its release ends the game. Later tests call the set-up of
// play directly and check the order of the timer table. The dump text follows a fixed order of
// segments, so the expected scenes depend on that order.
struct Variant {
    const char* name;
    Item button;
    Item mark;
    game::Mode gameMode;
    int boatL, boatR;
    const char* scene;  // the screen when play is set up
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

// The boat positions are the starting ones: Game B's single boat is held in both, 4 and 4, and so
// its scene has one hull. A blank digit is written as an underscore, which makes a score of 0 read
// ___0.
const Variant kVariants[] = {
    {"GameA", Item::Puls_GameA, Item::Im_GameA, game::Mode::GameA, 1, 4,
     "Im_LPullerDown Im_Boat1 Im_Shark1 Im_GameA Im_Man51 Im_Boat4 Im_RPullerDown digits=___0"},
    {"GameB", Item::Puls_GameB, Item::Im_GameB, game::Mode::GameB, 4, 4,
     "Im_LPullerDown Im_Shark1 Im_Man51 Im_Boat4 Im_RPullerDown Im_GameB digits=___0"},
};

class GameButton : public ::testing::TestWithParam<Variant> {};

}  // namespace

TEST_P(GameButton, HeldShowsOnlyItsMarkAndItsHighScore) {
    const Variant& v = GetParam();
    testing_support::DeviceHarness h;
    // Two different high scores, so that a button showing the other game's score would be noticed:
    // 121 reads _121 and 47 reads __47.
    h.store.values["hiscorea"] = 121;
    h.store.values["hiscoreb"] = 47;
    h.start();
    // Switched on by hand, so that the check after the press shows the button stopping it.
    h.d.timers.Timer_Clock.setEnabled(true);
    h.press(v.button);
    EXPECT_FALSE(h.lit(v.button));  // the pressed look
    EXPECT_FALSE(h.d.timers.Timer_Clock.enabled());
    const std::string hiscore = v.gameMode == game::Mode::GameA ? "_121" : "__47";
    EXPECT_EQ(h.screen.dump(), std::string(lcd::info(v.mark).name) + " digits=" + hiscore);
    h.advance(2000);  // nothing moves while it is held
    EXPECT_EQ(h.screen.dump(), std::string(lcd::info(v.mark).name) + " digits=" + hiscore);
    EXPECT_FALSE(h.s.GameRunning);
}

TEST_P(GameButton, ReleaseStartsTheGameWithItsBoatsSharkFirstPersonAndBeep) {
    const Variant& v = GetParam();
    testing_support::DeviceHarness h;
    h.start();
    h.press(v.button);
    // Drops anything logged up to the press, leaving the sounds of the release alone to be
    // compared.
    h.audio.clear();
    h.release(v.button);
    EXPECT_TRUE(h.lit(v.button));
    const auto& s = h.s;
    EXPECT_EQ(s.GameMode, v.gameMode);
    EXPECT_EQ(s.Lives, 3);
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(s.SpeedLevel, 0);
    EXPECT_EQ(s.LevelPoints, 0);
    EXPECT_EQ(s.SpawnOdds, 11);
    EXPECT_EQ(s.PointsPerRescue, 1);
    EXPECT_EQ(s.BoatPosL, v.boatL);
    EXPECT_EQ(s.BoatPosR, v.boatR);
    EXPECT_EQ(s.Column, 5);
    EXPECT_TRUE(s.GameRunning && s.Playing);
    EXPECT_EQ(h.screen.dump(), v.scene);
    EXPECT_EQ(h.audio.plays(), std::vector<std::string>{"MPlayer_Beep5"});
    EXPECT_EQ(runningTimers(h.d), "TimerGioco");
    EXPECT_EQ(h.d.timers.TimerGioco.interval(), 170);
    // The clock has not moved since the release, so the first tick is due one full interval later,
    // counted from the release itself.
    EXPECT_EQ(h.d.timers.TimerGioco.due(), h.clock.now() + 170);
}

// GoogleTest puts the prefix before the suite's name, BothVariants/GameButton, so the plain tests
// below can share the name GameButton without clashing with this fixture class.
INSTANTIATE_TEST_SUITE_P(BothVariants, GameButton, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameButton, OtherMouseButtonsStartTheGameWithoutThePressedLook) {
    testing_support::DeviceHarness h;
    h.start();
    h.press(Item::Puls_GameB, MouseButton::Right);
    // The pressed look belongs to the left button; the right one leaves the game button lit but
    // still shows the mark and starts the game on release.
    EXPECT_TRUE(h.lit(Item::Puls_GameB));
    EXPECT_TRUE(h.lit(Item::Im_GameB));
    h.release(Item::Puls_GameB, MouseButton::Right);
    EXPECT_TRUE(h.s.GameRunning);
    EXPECT_EQ(h.s.GameMode, game::Mode::GameB);
}

TEST(GameButton, PressedDuringAGameChangesNothingButItsLook) {
    Game g;
    g.ticks(5);
    // Snapshots before the press. No time passes on the virtual clock in the rest of the test, so
    // any difference comes from the buttons. The dump leaves out the button's own look, which is
    // why that is checked through lit.
    const std::string state = stateText(g.s), scene = g.screen.dump(), timers = runningTimers(g.d);
    g.audio.clear();
    g.press(Item::Puls_GameB);
    EXPECT_FALSE(g.lit(Item::Puls_GameB));
    EXPECT_EQ(stateText(g.s), state);
    EXPECT_EQ(g.screen.dump(), scene);
    g.release(Item::Puls_GameB);
    EXPECT_TRUE(g.lit(Item::Puls_GameB));
    g.click(Item::Puls_GameA);
    EXPECT_EQ(stateText(g.s), state);
    EXPECT_EQ(g.screen.dump(), scene);
    EXPECT_EQ(runningTimers(g.d), timers);
    EXPECT_TRUE(g.audio.log.empty());
}

TEST(ResetHole, DuringPlayStopsEveryTimerAndSoundAndLightsEverySegment) {
    Game g;
    g.store.writes.clear();
    g.ticks(6);
    // A score above the stored high score of 0, so that a reset which saved it would show in the
    // high scores or in the store's writes.
    g.s.Score = 12;
    // Neither of these timers belongs to ordinary play; they are switched on to show that the
    // press stops more than the game's own.
    g.d.timers.TimerBlink.setEnabled(true);
    g.d.timers.Timer_Clock.setEnabled(true);
    const std::string hiscores = std::to_string(g.s.HiscoreA) + "," + std::to_string(g.s.HiscoreB);

    g.audio.clear();
    g.press(Item::Sh_ACL);
    EXPECT_EQ(runningTimers(g.d), "");
    EXPECT_TRUE(g.s.GameRunning) << "the game ends on release";
    g.release(Item::Sh_ACL);

    // A device that has just been started serves as the reference for the screen, which avoids
    // listing the segments here.
    testing_support::DeviceHarness fresh;
    fresh.start();
    EXPECT_EQ(g.screen.dump(), fresh.screen.dump());
    EXPECT_EQ(g.s.GameMode, game::Mode::AllLit);
    EXPECT_FALSE(g.s.GameRunning);
    EXPECT_FALSE(g.s.Playing);
    EXPECT_EQ(g.audio.log, (std::vector<std::string>{"stop MPlayer_Beep2", "stop MPlayer_Beep3", "stop MPlayer_Beep4",
                                                      "stop MPlayer_Beep5", "stop MPlayer_Miss"}));
    EXPECT_EQ(std::to_string(g.s.HiscoreA) + "," + std::to_string(g.s.HiscoreB), hiscores);
    EXPECT_TRUE(g.store.writes.empty());
    // Ten seconds are enough for a forgotten timer to fire and change the screen.
    g.advance(10000);
    EXPECT_EQ(g.screen.dump(), fresh.screen.dump());
}

TEST(ResetHole, ReleaseEndsTheGameEvenWhenNoSoundChannelIsOpen) {
    testing_support::DeviceHarness h;
    // The failures are registered before start, so that the channels are already missing when the
    // device comes up.
    for (const char* f : {"./SOUND/BEEP2.WAV", "./SOUND/BEEP3.WAV", "./SOUND/BEEP4.WAV", "./SOUND/BEEP5.WAV",
                          "./SOUND/MISS.WAV"})
        h.audio.failing[f] = "The specified file was not found.";
    h.start();
    h.click(Item::Puls_GameA);
    EXPECT_TRUE(h.d.timers.TimerGioco.enabled()) << "the set-up starts the tick without its beep";
    h.click(Item::Sh_ACL);
    EXPECT_FALSE(h.s.GameRunning);
    EXPECT_EQ(h.s.GameMode, game::Mode::AllLit);
    EXPECT_EQ(runningTimers(h.d), "");
}

TEST(PreparaGioco, KeepsScoreSpeedMissMarksShorePathsAndRunningTimersOfTheGame) {
    Game g;
    auto& s = g.s;
    // The values differ from those of a new game, so the comparison below can tell what was kept
    // from what was set again. Score, lives, level, level points and odds survive; points per
    // rescue, boats, shark, smoke and columns go back to their starting values.
    s.Score = 57;
    s.Lives = 2;
    s.SpeedLevel = 5;
    s.LevelPoints = 7;
    s.SpawnOdds = 7;
    s.PointsPerRescue = 2;
    s.SharkPos = 6;
    s.SharkStep = 3;
    s.SmokePhase = 7;
    s.Column = 3;
    s.NextSpawnColumn = 4;
    g.d.timers.TimerGioco.setInterval(135);
    g.d.timers.TimerLiberaL.setInterval(140);
    g.d.timers.TimerLiberaL.setEnabled(true);
    g.d.timers.Timer_Smoke.setEnabled(true);
    g.d.timers.Timer_Miss3.setEnabled(true);
    // A mix of segments that stay and segments that go. Shore paths, the sinker and the miss mark
    // remain, while people, passengers, smoke and the raised puller are cleared. Of the sharks,
    // Shark6, which matches SharkPos, goes out and Shark4 stays lit.
    for (Item i : {Item::Im_SafeL2, Item::Im_SafeR1, Item::Im_Sinker3, Item::Im_Miss1, Item::Im_Shark6,
                   Item::Im_Shark4, Item::Im_SmokeL2, Item::Im_SmokeR5, Item::Im_Man33, Item::Im_Boat2M1,
                   Item::Im_Boat6M4, Item::Im_LPullerUp, Item::Im_Boat3})
        g.screen.show(i);
    // Taken before the call because the digits are expected unchanged: they still show the 0 of
    // the new game although Score is now 57, so the set-up does not redraw them.
    const std::string digits = g.screen.digits();

    game::PreparaGioco(g.d);

    EXPECT_EQ(stateText(s), "mode=1 score=57 hiA=0 hiB=0 ppr=1 lives=2 level=5 lp=7 odds=7 boats=1,4 shark=1/0 "
                            "smoke=0 col=5 next=0 running=1 playing=1 latch=0");
    EXPECT_EQ(g.screen.dump(),
              "Im_SafeL2 Im_LPullerDown Im_Boat1 Im_Shark1 Im_GameA Im_Sinker3 Im_Man51 Im_Boat4 Im_Shark4 "
              "Im_Miss1 Im_SafeR1 Im_RPullerDown digits=" + digits);
    EXPECT_EQ(g.d.timers.TimerGioco.interval(), 135);
    // The two intervals are treated differently: the game tick keeps the 135 it had reached, while
    // this one goes from 140 back to 90 although its timer is running.
    EXPECT_EQ(g.d.timers.TimerLiberaL.interval(), 90);
    EXPECT_EQ(runningTimers(g.d), "TimerGioco Timer_Smoke TimerLiberaL Timer_Miss3");
}

TEST(GameButton, SecondGameAfterAGameOverStartsAt170msWhateverSpeedTheFirstReached) {
    Game g;
    // With one life left the coming miss ends the game, and the interval of 109 set next imitates
    // a fast first game that must not carry over.
    g.s.Lives = 1;
    g.d.timers.TimerGioco.setInterval(109);
    g.ticks(16);  // the first person falls into column 5, where no boat waits
    ASSERT_FALSE(g.s.Playing);
    g.advance(5575);
    ASSERT_FALSE(g.s.GameRunning) << "game over";
    g.audio.clear();
    g.click(Item::Puls_GameA);
    EXPECT_EQ(g.d.timers.TimerGioco.interval(), 170);
    EXPECT_EQ(g.d.timers.TimerGioco.due(), g.clock.now() + 170);
    // The second set-up comes while the new game is already running, which accounts for the second
    // beep. It must leave the interval at 170.
    g.advance(450);  // the game-over timer sets play up once more
    EXPECT_EQ(g.d.timers.TimerGioco.interval(), 170);
    EXPECT_EQ(g.audio.plays(), (std::vector<std::string>{"MPlayer_Beep5", "MPlayer_Beep5"}));
    EXPECT_TRUE(g.s.Playing);
}

// Whatever applies to every timer iterates the table; a timer missing from it,
// or out of the order that breaks ties, would go unnoticed there.
TEST(TimerTable, ListsEveryTimerInTheSchedulersOrder) {
    testing_support::DeviceHarness h;
    const auto& scheduled = h.d.scheduler.timers();
    // Stops the test if the sizes differ, since the loop uses the same index for both tables.
    ASSERT_EQ(scheduled.size(), game::kTimerTable.size());
    // Addresses are compared rather than names, so an entry has to be the very timer the scheduler
    // holds at that place.
    for (std::size_t i = 0; i < scheduled.size(); ++i)
        EXPECT_EQ(scheduled[i], &(h.d.timers.*game::kTimerTable[i])) << scheduled[i]->name();
}
