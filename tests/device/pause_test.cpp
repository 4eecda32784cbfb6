// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pause: a paused game stands still, and resumed it goes on as
// if the pause had never been, every timer with the rest of its period.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_fixture.h"

using gametest::Game;
using lcd::Item;

namespace {

void pressPause(Game& g) {
    g.keyDown(game::kVkPause);
    g.keyUp(game::kVkPause);
}

// A game of B whose next tick loses a person in column 2, far from the boat.
void missNext(Game& g) {
    g.keyDown(game::kVkRight);
    g.keyUp(game::kVkRight);
    g.clearPeople();
    g.screen.show(lcd::Man(2, 4));
    g.nextTickDealsWith(2);
    g.drawsGive(false);
}

// A game of A at 299 whose next tick catches the person that makes 300.
void bonusNext(Game& g) {
    g.s.Score = 299;
    game::Trasforma_Score(g.d, g.s.Score);
    g.clearPeople();
    g.screen.show(lcd::Man(4, 4));
    g.nextTickDealsWith(4);
    g.drawsGive(false);
}

struct Scenario {
    const char* name;
    Item button;
    void (*setUp)(Game&);
    platform::Millis pauseAt;  // after the next tick
};

// Every firing until `until` after the next tick, as "ms timer screen", with
// a pause of `pauseFor` made at `pauseAt` taken out of the times.
std::vector<std::string> timeline(const Scenario& sc, platform::Millis until, platform::Millis pauseFor) {
    Game g(sc.button);
    sc.setUp(g);
    g.tick();
    const platform::Millis start = g.clock.now();
    platform::Millis pausedFor = 0;
    std::vector<std::string> out;
    g.d.scheduler.afterFire = [&](const platform::Timer& t) {
        out.push_back(std::to_string(g.clock.now() - start - pausedFor) + " " + t.name() + " " + g.screen.dump());
    };
    if (pauseFor > 0) {
        g.advance(sc.pauseAt);
        const std::string before = g.screen.dump() + gametest::stateText(g.s);
        pressPause(g);
        EXPECT_TRUE(g.form.gamePaused());
        g.keyDown(game::kVkLeft);  // the boats stay too
        g.keyUp(game::kVkLeft);
        g.advance(pauseFor);
        EXPECT_EQ(g.screen.dump() + gametest::stateText(g.s), before) << "nothing moves while paused";
        pausedFor = pauseFor;
        pressPause(g);
        EXPECT_FALSE(g.form.gamePaused());
    }
    g.advance(start + until + pausedFor - g.clock.now());
    return out;
}

const Scenario kScenarios[] = {
    {"in the middle of the shark's chase", Item::Puls_GameB, missNext, 1300},
    {"in the middle of the bonus pause and the blink", Item::Puls_GameA, bonusNext, 2000},
};

}  // namespace

TEST(Pause, ResumedTheGameGoesOnExactlyWhereItStopped) {
    for (const auto& sc : kScenarios) {
        SCOPED_TRACE(sc.name);
        const auto unpaused = timeline(sc, 7000, 0);
        ASSERT_GT(unpaused.size(), 20u);
        EXPECT_EQ(timeline(sc, 7000, 60000), unpaused);
        EXPECT_EQ(timeline(sc, 7000, 1), unpaused);
    }
}

TEST(Pause, SoundsWaitAndTheKeyActsOncePerPress) {
    Game g;
    g.keyDown(game::kVkPause);
    for (int i = 0; i < 20; ++i) g.keyDown(game::kVkPause);  // held: repeats
    EXPECT_TRUE(g.form.gamePaused());
    g.keyUp(game::kVkPause);
    EXPECT_EQ(g.audio.log, std::vector<std::string>{"pause all"});
    EXPECT_EQ(gametest::runningTimers(g.d), "TimerGioco") << "paused, not stopped";
    pressPause(g);
    EXPECT_FALSE(g.form.gamePaused());
    EXPECT_EQ(g.audio.log, (std::vector<std::string>{"pause all", "resume all"}));
}

TEST(Pause, OnlyARunningGamePausesAndTheClockNeverDoes) {
    testing_support::DeviceHarness h;
    h.start();
    h.click(Item::Puls_Time);
    h.keyDown(game::kVkPause);
    EXPECT_FALSE(h.form.gamePaused());
    EXPECT_TRUE(h.audio.log.empty() || h.audio.log.back() != "pause all");
    h.keyUp(game::kVkPause);
    h.time.local.minute = 34;
    h.advance(1000);
    EXPECT_EQ(h.screen.digits().substr(2), "34") << "the clock goes on";
}

TEST(Pause, TheResetHoleEndsThePausedGame) {
    Game g;
    pressPause(g);
    g.click(Item::Sh_ACL);
    EXPECT_FALSE(g.form.gamePaused());
    EXPECT_FALSE(g.d.scheduler.paused());
    g.click(Item::Puls_GameB);  // a new game runs at once
    const auto ticksBefore = g.s.Column;
    g.advance(170);
    EXPECT_NE(g.s.Column, ticksBefore);
}

TEST(Pause, AGamePausedWhileAwayGoesOnAtALeftClickThatDoesNothingElse) {
    using Cause = device::DeviceWindow::PauseCause;
    Game g;
    g.form.pauseGame(Cause::WentAway);
    EXPECT_TRUE(g.form.pausedWhileAway());
    g.click(Item::Puls_GameB, game::MouseButton::Right);
    EXPECT_TRUE(g.form.gamePaused()) << "the right button opens the menu, it does not resume";
    g.click(Item::Sh_ACL);
    EXPECT_FALSE(g.form.gamePaused());
    EXPECT_TRUE(g.s.GameRunning) << "the click that resumed is not also a press of the reset hole";
    EXPECT_FALSE(g.d.scheduler.paused());

    pressPause(g);
    EXPECT_FALSE(g.form.pausedWhileAway());
    g.click(Item::Puls_GameB);
    EXPECT_TRUE(g.form.gamePaused()) << "a pause asked for ends by its key";
    pressPause(g);
    g.form.toggleMute();
    EXPECT_EQ(g.window.pauseOrMuteChanges, 5) << "the window hears of every change, to show it";
}

TEST(Pause, AnInterruptedGameGoesOnWhenTheLastInterruptionEndsUnlessThePlayerPausedIt) {
    constexpr unsigned kHidden = 1, kMenu = 2;
    Game g;
    g.form.interrupt(kHidden, true);
    g.form.interrupt(kMenu, true);
    EXPECT_TRUE(g.form.gamePaused());
    EXPECT_FALSE(g.form.pausedByPlayer());
    g.form.interrupt(kHidden, false);
    EXPECT_TRUE(g.form.gamePaused()) << "the menu is still up";
    g.form.interrupt(kMenu, false);
    EXPECT_FALSE(g.form.gamePaused());

    // Paused from the menu while it interrupts: the player's pause stays.
    g.form.interrupt(kMenu, true);
    g.form.togglePause();
    EXPECT_TRUE(g.form.pausedByPlayer());
    g.form.interrupt(kMenu, false);
    EXPECT_TRUE(g.form.gamePaused());
    g.form.togglePause();
    EXPECT_FALSE(g.form.gamePaused());

    // A pause the player asked for before is not ended by an interruption's end.
    pressPause(g);
    g.form.interrupt(kHidden, true);
    g.form.interrupt(kHidden, false);
    EXPECT_TRUE(g.form.pausedByPlayer());
}
