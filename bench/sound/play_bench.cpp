// SPDX-License-Identifier: GPL-3.0-or-later
// The play request of a channel must return without waiting for its sound.
// Run on SDL's disk audio driver writing to /dev/null unless SDL_AUDIODRIVER
// names another, so the figures need no sound card.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/error_sink.h"
#include "sound/channels.h"
#include "drivers/sound/mixer_backend.h"
#include "support/recording_error_sink.h"

namespace {

// A 16-bit mono WAV of `frames` samples of a square wave.
void writeTone(const std::filesystem::path& path, std::uint32_t frames) {
    std::ofstream out(path, std::ios::binary);
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    out << "RIFF";
    put(36 + frames * 2, 4);
    out << "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
    out << "data";
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) put((i / 25) % 2 ? 0x2000 : 0xE000, 2);
}

struct Rig {
    Rig() {
        ::setenv("SDL_AUDIODRIVER", "disk", 0);
        ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
        std::filesystem::create_directories(dir / "SOUND");
        writeTone(dir / "SOUND" / "BEEP2.WAV", 22050 * 60);  // a minute: still playing throughout
        writeTone(dir / "SOUND" / "BEEP3.WAV", 22050 / 10);
        std::filesystem::current_path(dir);
        channels.MPlayer_Beep2.FileName = sound::kBeep2Wav;
        channels.MPlayer_Beep3.FileName = sound::kBeep3Wav;
        channels.MPlayer_Beep2.open();
        channels.MPlayer_Beep3.open();
        for (const auto& text : errors.texts) std::fprintf(stderr, "%s\n", text.c_str());
        if (!errors.texts.empty()) std::exit(1);
    }
    ~Rig() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("sound_bench_" + std::to_string(::getpid()));
    testing_support::RecordingErrorSink errors;
    sound::MixerBackend backend;
    sound::Channels channels{backend, errors};
};

Rig& rig() {
    static Rig r;
    return r;
}

// A beep requested while the channel still sounds: the common case at one
// beep per tick with sounds longer than a tick.
void BM_PlayWhileSounding(benchmark::State& state) {
    auto& ch = rig().channels.MPlayer_Beep2;
    ch.play();
    for (auto _ : state) ch.play();
    ch.stop();
}
BENCHMARK(BM_PlayWhileSounding)->Unit(benchmark::kMicrosecond);

// A beep from silence: the sound starts and the paused device resumes. Only
// the play is timed; the stop that brings back silence is not.
void BM_PlayFromSilence(benchmark::State& state) {
    auto& ch = rig().channels.MPlayer_Beep3;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ch.play();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        ch.stop();
    }
}
BENCHMARK(BM_PlayFromSilence)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
