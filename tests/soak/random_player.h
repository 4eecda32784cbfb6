// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A restless user on the virtual clock: arrow keys tapped and held with their
// automatic repeats, other keys, every drawn button with every mouse button
// (alone, held, chorded), the reset hole, stray clicks and drags, short and
// long waits, and spells of skilled play that steer the boats under every
// falling person, so that long games reach the speed levels, the bonus and
// the score cap.
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "support/device_fixture.h"

namespace soak {

struct PlayCounts {
    long events = 0;  // calls into the device window
    long games = 0;
    long bonuses = 0;
    long capped = 0;  // games that reached 999
    int bestScore = 0;
};

class RandomPlayer {
public:
    // `skill` 0..1: the share of time spent steering the boats well.
    // `after` runs after every event given to the device window.
    RandomPlayer(testing_support::DeviceHarness& h, std::uint32_t seed, double skill,
                 std::function<void(const std::string& event)> after);

    void play(platform::Millis ms);
    const PlayCounts& counts() const { return counts_; }

private:
    void oneAction();
    void tapKey();
    void holdKeys();
    void otherKey();
    void mouse();
    void startGame();
    void pilot(int ticks);
    void pilotTick();
    void steerTo(int boatPosL);
    int catchTarget() const;
    int unloadTarget() const;

    void keyDown(int key);
    void keyUp(int key);
    void mouseDown(int x, int y, game::MouseButton b);
    void mouseUp(int x, int y, game::MouseButton b, bool stillHeld);
    void wait(platform::Millis ms);
    void noteState();

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    testing_support::DeviceHarness& h_;
    std::mt19937 rng_;
    double skill_;
    std::function<void(const std::string&)> after_;
    PlayCounts counts_;
    bool wasRunning_ = false;
    bool bonusSeen_ = false;
    bool capSeen_ = false;
};

}  // namespace soak
