// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A started game on the virtual clock, with the generator's draws chosen
// through the UTC time of day that the tick reseeds from.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "game/control.h"
#include "game/scoring.h"
#include "game/tick.h"
#include "lcd/tables.h"
#include "support/device_fixture.h"

namespace gametest {

using lcd::Item;

inline platform::TimeOfDay timeOfDay(unsigned ms) {
    platform::TimeOfDay t;
    t.millisecond = static_cast<int>(ms % 1000);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.minute = static_cast<int>(ms / 60000 % 60);
    t.hour = static_cast<int>(ms / 3600000);
    return t;
}

// The first UTC time of day whose reseed gives draws that `wanted` accepts.
inline platform::TimeOfDay utcWhere(const std::function<bool(platform::Random&)>& wanted) {
    for (unsigned ms = 0; ms < 24u * 3600u * 1000u; ++ms) {
        platform::Random r;
        r.reseed(ms);
        if (wanted(r)) return timeOfDay(ms);
    }
    ADD_FAILURE() << "no time of day gives these draws";
    return {};
}

// A time whose spawn draw with `odds` adds a person or not and, when given,
// whose draw right after it names `nextColumn`.
inline platform::TimeOfDay spawnDraws(int odds, bool spawn, std::optional<int> nextColumn = std::nullopt) {
    return utcWhere([=](platform::Random& r) {
        if ((r.next(static_cast<std::uint32_t>(odds)) == 0) != spawn) return false;
        return !nextColumn || static_cast<int>(r.next(4)) + 2 == *nextColumn;
    });
}

inline std::string stateText(const game::GameState& s) {
    std::ostringstream o;
    o << "mode=" << static_cast<int>(s.GameMode) << " score=" << s.Score << " hiA=" << s.HiscoreA << " hiB=" << s.HiscoreB
      << " ppr=" << s.PointsPerRescue << " lives=" << s.Lives << " level=" << s.SpeedLevel
      << " lp=" << s.LevelPoints << " odds=" << s.SpawnOdds << " boats=" << s.BoatPosL << "," << s.BoatPosR
      << " shark=" << s.SharkPos << "/" << s.SharkStep << " smoke=" << s.SmokePhase << " col=" << s.Column
      << " next=" << s.NextSpawnColumn << " running=" << s.GameRunning << " playing=" << s.Playing
      << " latch=" << s.KeyLatch;
    return o.str();
}

// The falling people, as "Man52 Man33".
inline std::string people(const lcd::Screen& scr) {
    std::string out;
    for (int c = 2; c <= 5; ++c)
        for (int r = 1; r <= 4; ++r)
            if (scr.visible(lcd::Man(c, r))) out += (out.empty() ? "Man" : " Man") + std::to_string(c * 10 + r);
    return out;
}

// The enabled timers, in table order.
inline std::string runningTimers(const game::Device& d) {
    std::string out;
    for (const platform::Timer* t : d.scheduler.timers())
        if (t->enabled()) out += (out.empty() ? "" : " ") + t->name();
    return out;
}

struct Game : testing_support::DeviceHarness {
    explicit Game(Item button = Item::Puls_GameA) {
        start();
        click(button);
        audio.clear();
    }

    // Runs the clock up to the next firing of the game tick.
    void tick() {
        ASSERT_TRUE(d.timers.TimerGioco.enabled());
        advance(d.timers.TimerGioco.due() - clock.now());
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    // The next tick deals with column c.
    void nextTickDealsWith(int c) { s.Column = c == 2 ? 5 : c - 1; }

    void clearPeople() {
        for (int c = 2; c <= 5; ++c)
            for (int r = 1; r <= 4; ++r) screen.hide(lcd::Man(c, r));
    }
    // Puts the boats where the boat keys would have brought them.
    void placeBoats(int left, int right) {
        s.BoatPosL = left;
        s.BoatPosR = right;
        for (int b = 1; b <= 6; ++b) screen.setVisible(lcd::Boat(b), b == left || b == right);
    }
    void seat(int b, std::initializer_list<int> seats) {
        for (int m : seats) screen.show(lcd::BoatMan(b, m));
    }
    // The draws of every later spawn until changed.
    void drawsGive(bool spawn, std::optional<int> nextColumn = std::nullopt) {
        time.utc = spawnDraws(s.SpawnOdds, spawn, nextColumn);
    }
    // A point as a catch or a step-off scores it.
    void scorePoint() {
        s.Score += s.PointsPerRescue;
        s.LevelPoints += s.PointsPerRescue;
        game::Trasforma_Score(d, s.Score);
    }
};

}  // namespace gametest
