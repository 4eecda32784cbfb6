// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own cost: one hour of play on the virtual clock, with arrow keys
// at random moments and a new game whenever one ends, on a sound backend that
// does nothing (the figure is the game's rules, not the mixer's).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "device/device_window.h"
#include "game/input.h"
#include "lcd/tables.h"
#include "support/device_fixture.h"
#include "support/memory_store.h"
#include "support/recording_error_sink.h"
#include "support/fixed_time_source.h"

namespace {

// An empty optional from open means no error, so the game carries on as if each sound had loaded.
class SilentAudio final : public sound::Backend {
public:
    std::optional<std::string> open(int, const std::string&) override { return std::nullopt; }
    void close(int) override {}
    void play(int) override {}
    void stop(int) override {}
};

void clickOn(device::DeviceWindow& form, lcd::Item item) {
    const auto& r = lcd::info(item).rect;
    form.mouseDown(r.left + r.width / 2, r.top + r.height / 2, game::MouseButton::Left);
    form.mouseUp(r.left + r.width / 2, r.top + r.height / 2, game::MouseButton::Left, false);
}

void BM_OneHourOfPlay(benchmark::State& state) {
    constexpr platform::Millis kHour = 3'600'000;
    for (auto _ : state) {
        // Everything is made anew for each run, so no state carries over. The collaborators are
        // declared before the form that is given them, and so outlive it.
        SilentAudio audio;
        testing_support::MemoryStore store;
        testing_support::FixedTimeSource time;
        testing_support::RecordingErrorSink errors;
        testing_support::FakeWindow window;
        device::DeviceWindow form(game::Collaborators{audio, store, time, errors}, window);
        platform::VirtualClock clock(form.scheduler());
        std::int64_t firings = 0, games = 0, keys = 0, bestScore = 0;
        // The score is sampled after each firing, which gives the best over all the hour's games,
        // not just the last one's.
        form.scheduler().afterFire = [&](const platform::Timer&) {
            ++firings;
            bestScore = std::max<std::int64_t>(bestScore, form.device().state.Score);
        };
        // The fixed seed gives each repetition the same keys and pauses, so their times can be
        // compared.
        std::mt19937 random(20240601);
        std::uniform_int_distribution<platform::Millis> pause(20, 400), hold(15, 150);

        form.FormCreate();
        form.Puls_PlayClick(1920, 1080);
        clickOn(form, lcd::Item::Im_Front);
        // The hour is tested once a round, so the last round may run over: from 3,599,999 a pause
        // of 400 and a hold of 150 end at 3,600,549.
        while (clock.now() < kHour) {
            if (!form.device().state.GameRunning) {
                // Games alternate, starting with A: games is 0 at the first click, 1 at the
                // second.
                clickOn(form, games % 2 ? lcd::Item::Puls_GameB : lcd::Item::Puls_GameA);
                ++games;
            }
            clock.advance(pause(random));
            const int key = random() % 2 ? game::kVkLeft : game::kVkRight;
            form.keyDown(key);
            clock.advance(hold(random));
            form.keyUp(key);
            ++keys;
        }
        // Assigned rather than added up, so the counters describe a single hour.
        state.counters["timer_firings"] = static_cast<double>(firings);
        state.counters["games"] = static_cast<double>(games);
        state.counters["keys"] = static_cast<double>(keys);
        state.counters["best_score"] = static_cast<double>(bestScore);
    }
}
// One iteration is already a whole hour; the five repetitions show the spread.
BENCHMARK(BM_OneHourOfPlay)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
