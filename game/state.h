// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game state shared by the whole engine. Zero (false) at program start;
// the creation handler then sets the flags and GameMode and reads the high scores.
#include <cstdint>

namespace game {

// What the device is doing outside the details of play; the numbers are the
// device's own.
enum class Mode { Clock = 0, GameA = 1, GameB = 2, AllLit = 3 };

struct GameState {
    Mode GameMode = Mode::Clock;
    std::int32_t Score = 0;   // 0..999
    std::int32_t HiscoreA = 0;
    std::int32_t HiscoreB = 0;
    int PointsPerRescue = 0;  // 1, or 2 after a bonus with no miss
    int Lives = 0;            // 0..3
    int SpeedLevel = 0;       // 0..9
    int LevelPoints = 0;      // 0..9 between scoring calls
    int SpawnOdds = 0;        // 6..11
    int BoatPosL = 0;         // 1..6
    int BoatPosR = 0;         // 1..6
    int SharkPos = 0;         // 1..6
    int SharkStep = 0;        // 0..5
    int SmokePhase = 0;       // 0..10
    int Column = 0;           // 2..6
    int NextSpawnColumn = 0;  // 0, 2..5
    bool GameRunning = false;
    bool Playing = false;
    bool KeyLatch = false;
};

}  // namespace game
