// SPDX-License-Identifier: GPL-3.0-or-later
// Hours of play on the virtual clock, over many seeds, with the game's
// invariants checked after every handler: each timer firing and each mouse
// or key event. Each shard plays its seeds for a quarter of an hour each;
// together the shards play ten hours. KESTRUNE_SOAK_MINUTES sets the minutes
// per seed instead (the sanitized run, five times slower, plays fewer).
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "invariants.h"
#include "random_player.h"
#include "support/device_fixture.h"

namespace soak {
namespace {

constexpr int kShards = 8;
constexpr int kSeedsPerShard = 5;
constexpr platform::Millis kMinutesPerSeed = 15;

platform::Millis minutesPerSeed() {
    const char* v = std::getenv("KESTRUNE_SOAK_MINUTES");
    return v && std::atoi(v) > 0 ? std::atoi(v) : kMinutesPerSeed;
}
// From a user who only fiddles to one who steers under nearly every person.
constexpr double kSkills[kSeedsPerShard] = {0.0, 0.3, 0.6, 0.9, 0.99};

platform::TimeOfDay timeOfDay(platform::Millis ms) {
    ms %= 24 * 3600 * 1000;
    platform::TimeOfDay t;
    t.millisecond = static_cast<int>(ms % 1000);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.minute = static_cast<int>(ms / 60000 % 60);
    t.hour = static_cast<int>(ms / 3600000);
    return t;
}

std::string stateText(const game::Device& d) {
    const auto& s = d.state;
    std::ostringstream o;
    o << "GameMode=" << static_cast<int>(s.GameMode) << " Score=" << s.Score << " Lives=" << s.Lives << " SpeedLevel=" << s.SpeedLevel
      << " LevelPoints=" << s.LevelPoints << " SpawnOdds=" << s.SpawnOdds << " BoatPosL=" << s.BoatPosL
      << " BoatPosR=" << s.BoatPosR << " SharkPos=" << s.SharkPos << " Column=" << s.Column
      << " GameRunning=" << s.GameRunning << " Playing=" << s.Playing << " timers:";
    for (const platform::Timer* t : d.scheduler.timers())
        if (t->enabled()) o << " " << t->name() << "(" << t->interval() << ")";
    o << "\nscreen: " << d.screen.dump();
    return o.str();
}

struct SeedResult {
    PlayCounts counts;
    long handlers = 0;
    std::vector<std::string> violations;
};

SeedResult soakOneSeed(std::uint32_t seed, double skill) {
    SeedResult result;
    testing_support::DeviceHarness h;
    InvariantChecker checker;
    // The wall clock runs with the virtual one, from a different time of day
    // for every seed; the spawns reseed from it.
    const platform::Millis startOfDay = static_cast<platform::Millis>(seed) * 7'919'993;
    auto check = [&](const std::string& after) {
        ++result.handlers;
        if (!result.violations.empty()) return;  // the first one tells the story
        const bool resetHeld = h.form.captured() == lcd::Item::Sh_ACL;
        for (const auto& v : checker.check(h.d, resetHeld)) {
            result.violations.push_back("seed " + std::to_string(seed) + " at " + std::to_string(h.clock.now()) +
                                        " ms after " + after + ": " + v);
        }
        if (!result.violations.empty()) result.violations.push_back(stateText(h.d));
    };
    h.d.scheduler.beforeFire = [&](const platform::Timer&, platform::Millis nominal) {
        h.time.utc = h.time.local = timeOfDay(startOfDay + nominal);
    };
    h.d.scheduler.afterFire = [&](const platform::Timer& t) { check(t.name()); };
    h.start();
    check("start-up");
    RandomPlayer player(h, seed, skill, check);
    const platform::Millis end = minutesPerSeed() * 60'000;
    while (h.clock.now() < end && result.violations.empty()) player.play(60'000);
    result.counts = player.counts();
    return result;
}

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, RandomPlayForHoursKeepsEveryInvariantAfterEveryHandler) {
    const int shard = GetParam();
    PlayCounts total;
    long handlers = 0;
    for (int i = 0; i < kSeedsPerShard; ++i) {
        const auto seed = static_cast<std::uint32_t>(shard * kSeedsPerShard + i);
        const SeedResult r = soakOneSeed(seed, kSkills[i]);
        for (const auto& v : r.violations) ADD_FAILURE() << v;
        handlers += r.handlers;
        total.events += r.counts.events;
        total.games += r.counts.games;
        total.bonuses += r.counts.bonuses;
        total.capped += r.counts.capped;
        total.bestScore = std::max(total.bestScore, r.counts.bestScore);
    }
    std::cout << "soak shard " << shard << ": " << kSeedsPerShard * minutesPerSeed() << " simulated minutes, "
              << handlers << " handlers checked, " << total.events << " input events, " << total.games << " games, "
              << total.bonuses << " bonuses, " << total.capped << " games at 999, best score " << total.bestScore
              << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, Soak, ::testing::Range(0, kShards));

}  // namespace
}  // namespace soak
