// SPDX-License-Identifier: GPL-3.0-or-later
// Play request to its first samples mixed, on the real SDL2_mixer backend:
// each play starts from silence (the device paused, its mixing thread parked
// or about to be, as in a quiet program) at a random moment of the mixing
// thread's cycle, and the mixer's post-mix hook notes the end of the first
// mix that took the channel's samples. SDL_AUDIODRIVER picks the driver (the
// scripts use "dummy", as the end-to-end tests do); the program's own sounds
// are played from the runtime folder.
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "drivers/sound/mixer_backend.h"
#include "drivers/sound/mixing_thread_parker.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSlot = 0;
std::atomic<Clock::rep> firstMixed{0};

// Runs on the mixing thread at the end of each mix, with the device locked:
// a play takes the same lock, so the first mix that sees the channel playing
// is the one that mixed its first samples.
void SDLCALL noteFirstMix(void*, Uint8*, int) {
    if (!Mix_Playing(kSlot)) return;
    Clock::rep expected = 0;
    firstMixed.compare_exchange_strong(expected, Clock::now().time_since_epoch().count());
}

double percentileMs(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(v.size())));
    return v[std::max<std::size_t>(rank, 1) - 1];
}

void BM_PlayToFirstSamplesMixed(benchmark::State& state) {
    sound::MixerBackend backend;
    if (auto error = backend.open(kSlot, KESTRUNE_RUNTIME_DIR "/SOUND/BEEP2.WAV")) {
        state.SkipWithError(error->c_str());
        return;
    }
    // The hook is set while a sound plays, when the mixing thread runs and
    // the device's lock is free for the taking.
    backend.play(kSlot);
    Mix_SetPostMix(noteFirstMix, nullptr);
    std::mt19937 random(7);
    // Up to twice the parker's grace period: some plays find the mixing
    // thread still writing silence, most find it parked.
    const int graceUs = static_cast<int>(std::chrono::microseconds(sound::MixingThreadParker::kGrace).count());
    std::uniform_int_distribution<int> phaseUs(0, 2 * graceUs);
    std::vector<double> latencies, playCalls;
    int fromPaused = 0;
    for (auto _ : state) {
        backend.stop(kSlot);
        std::this_thread::sleep_for(std::chrono::microseconds(phaseUs(random)));
        fromPaused += backend.devicePaused();
        firstMixed = 0;
        const auto start = Clock::now();
        backend.play(kSlot);
        playCalls.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        while (firstMixed.load() == 0 && Clock::now() - start < std::chrono::seconds(1))
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        const auto mixed = Clock::time_point(Clock::duration(firstMixed.load()));
        const double ms = firstMixed.load() == 0 ? 1000.0
                                                 : std::chrono::duration<double, std::milli>(mixed - start).count();
        latencies.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    Mix_SetPostMix(nullptr, nullptr);  // still playing: the lock is free
    backend.stop(kSlot);
    state.counters["p50_ms"] = percentileMs(latencies, 50);
    state.counters["p99_ms"] = percentileMs(latencies, 99);
    state.counters["max_ms"] = percentileMs(latencies, 100);
    state.counters["plays_from_paused_device"] = fromPaused;
    // How long the play request itself holds up the program's thread.
    state.counters["play_call_p50_ms"] = percentileMs(playCalls, 50);
    state.counters["play_call_p99_ms"] = percentileMs(playCalls, 99);
}
BENCHMARK(BM_PlayToFirstSamplesMixed)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// A miss switches the miss channel's sound, which loads the file on the game's
// thread inside the tick: its cost delays every timer due behind it.
void BM_OpenMissSound(benchmark::State& state) {
    sound::MixerBackend backend;
    const char* files[] = {KESTRUNE_RUNTIME_DIR "/SOUND/MISS.WAV", KESTRUNE_RUNTIME_DIR "/SOUND/MISS2.WAV"};
    int next = 0;
    for (auto _ : state) {
        if (auto error = backend.open(kSlot, files[next])) {
            state.SkipWithError(error->c_str());
            return;
        }
        next ^= 1;
    }
}
BENCHMARK(BM_OpenMissSound)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
