// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/unloading.h"

#include <array>

#include "game/scoring.h"
#include "lcd/tables.h"

namespace game {
namespace {

// The two shores differ only in these items.
struct Shore {
    platform::Timer Timers::*timer;
    int position;  // where the boat being unloaded lies
    int exitSeat;  // the seat nearest the shore
    // Seat moves {from, to} toward the exit seat, nearest the exit first.
    std::array<std::array<int, 2>, 3> closeUp;
    lcd::Side path;
};

constexpr Shore kLeftShore{&Timers::TimerLiberaL, lcd::kLeftShore, lcd::kSeats.first,
                           {{{2, 1}, {3, 2}, {4, 3}}}, lcd::Side::L};
constexpr Shore kRightShore{&Timers::TimerLiberaR, lcd::kRightShore, lcd::kSeats.last,
                            {{{3, 4}, {2, 3}, {1, 2}}}, lcd::Side::R};

// Walks every figure on the path one step on, the one furthest out first.
bool walkPath(Device& d, const Shore& shore) {
    auto& screen = d.screen;
    bool moved = false;
    constexpr int kLastStep = lcd::kPathSteps.last;
    if (screen.visible(lcd::Safe(shore.path, kLastStep))) {
        (d.timers.*shore.timer).setInterval(kUnloadInterval);
        screen.hide(lcd::Safe(shore.path, kLastStep));
        moved = true;
    }
    for (int step = kLastStep - 1; step >= lcd::kPathSteps.first; --step) {
        if (!screen.visible(lcd::Safe(shore.path, step))) continue;
        screen.hide(lcd::Safe(shore.path, step));
        screen.show(lcd::Safe(shore.path, step + 1));
        moved = true;
    }
    return moved;
}

// At most one passenger per tick: the nearest to the exit seat that can.
bool closeUp(lcd::Screen& screen, const Shore& shore) {
    for (auto [from, to] : shore.closeUp) {
        const auto fromSeat = lcd::BoatMan(shore.position, from);
        const auto toSeat = lcd::BoatMan(shore.position, to);
        if (screen.visible(fromSeat) && !screen.visible(toSeat)) {
            screen.hide(fromSeat);
            screen.show(toSeat);
            return true;
        }
    }
    return false;
}

bool stepOff(Device& d, const Shore& shore) {
    const auto exit = lcd::BoatMan(shore.position, shore.exitSeat);
    if (!d.screen.visible(exit)) return false;
    (d.timers.*shore.timer).setInterval(kWalkInterval);
    d.screen.hide(exit);
    d.screen.show(lcd::Safe(shore.path, lcd::kPathSteps.first));
    auto& s = d.state;
    if (s.Playing) {
        s.Score += s.PointsPerRescue;
        s.LevelPoints += s.PointsPerRescue;
        Trasforma_Score(d, s.Score);
    }
    return true;
}

void unloadTick(Device& d, const Shore& shore) {
    // Each stage runs only when the one before it moved nothing.
    const bool moved = walkPath(d, shore) || closeUp(d.screen, shore) || stepOff(d, shore);
    if (!moved) (d.timers.*shore.timer).setEnabled(false);
}

}  // namespace

void TimerLiberaLTimer(Device& d) { unloadTick(d, kLeftShore); }
void TimerLiberaRTimer(Device& d) { unloadTick(d, kRightShore); }

}  // namespace game
