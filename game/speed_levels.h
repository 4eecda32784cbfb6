// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten speed levels: the tick's interval and, at three levels, the odds
// of a new person. Every ten points the next level is entered.
#include <array>
#include <optional>

namespace game {

struct SpeedLevelEntry {
    int tickInterval;              // TimerGioco, ms
    std::optional<int> spawnOdds;  // only levels 0, 3 and 6 change the odds
};

inline constexpr int kSpeedLevelCount = 10;

inline constexpr std::array<SpeedLevelEntry, kSpeedLevelCount> kSpeedLevels{{
    {175, 8},  // slower than a game's start (170 ms): entered only on wrapping from 9
    {166, std::nullopt},
    {159, std::nullopt},
    {151, 7},
    {143, std::nullopt},
    {135, std::nullopt},
    {128, 6},
    {122, std::nullopt},
    {115, std::nullopt},
    {109, std::nullopt},
}};

}  // namespace game
