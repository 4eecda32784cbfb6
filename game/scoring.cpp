// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/scoring.h"

#include "game/speed_levels.h"
#include "lcd/tables.h"
#include "lcd/whole_screen.h"

namespace game {
namespace {

constexpr std::int32_t kScoreCap = 999;
constexpr std::int32_t kBonusScore = 300;
constexpr int kPointsPerLevel = 10;
constexpr int kFullLives = 3;
constexpr int kDoublePoints = 2;

void speedStep(Device& d) {
    auto& s = d.state;
    s.LevelPoints = 0;
    s.SpeedLevel = s.SpeedLevel + 1 > kSpeedLevelCount - 1 ? 0 : s.SpeedLevel + 1;
    const SpeedLevelEntry& level = kSpeedLevels[static_cast<std::size_t>(s.SpeedLevel)];
    d.timers.TimerGioco.setInterval(level.tickInterval);
    if (level.spawnOdds) s.SpawnOdds = *level.spawnOdds;
}

void grantBonus(Device& d) {
    auto& s = d.state;
    auto& t = d.timers;
    t.TimerGioco.setEnabled(false);
    t.TimerLiberaL.setEnabled(false);
    t.TimerLiberaR.setEnabled(false);
    s.Playing = false;
    sound::Blocca_MPlayers(d.sound);
    // A channel that fails reports and returns, so the pause below always
    // gets its Timer_Chance and always ends.
    sound::switchMissSound(d.sound, sound::kChanceWav);
    if (s.Lives == kFullLives) {
        s.PointsPerRescue = kDoublePoints;
        t.TimerBlink.setEnabled(true);
    }
    s.Lives = kFullLives;
    d.screen.hide(lcd::Item::Im_Miss2);
    d.screen.hide(lcd::Item::Im_Miss1);
    t.Timer_Chance.setEnabled(true);
}

}  // namespace

void Trasforma_Score(Device& d, std::int32_t& value) {
    auto& s = d.state;
    if (value > kScoreCap) {
        // No redraw: with double points 998 + 2 is held at 999 while the
        // digits go on showing 998, as the device always did.
        value = kScoreCap;
        s.LevelPoints = 0;
    } else {
        lcd::renderNumber(d.screen, value);
    }
    if (s.LevelPoints > kPointsPerLevel - 1) speedStep(d);
    if (value == kBonusScore && s.GameRunning) grantBonus(d);
}

void Timer_ChanceTimer(Device& d) {
    d.state.Playing = true;
    auto& t = d.timers;
    t.Timer_Chance.setEnabled(false);
    t.TimerGioco.setEnabled(true);
    t.TimerLiberaL.setEnabled(true);
    t.TimerLiberaR.setEnabled(true);
}

void TimerBlinkTimer(Device& d) {
    // The first slot never holds a digit of a score, so only the others blink.
    for (int p = lcd::kDigitSlots.first + 1; p <= lcd::kDigitSlots.last; ++p) {
        const lcd::Item slot = lcd::NumPos(p);
        d.screen.setVisible(slot, !d.screen.visible(slot));
    }
}

}  // namespace game
