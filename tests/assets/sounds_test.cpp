// SPDX-License-Identifier: GPL-3.0-or-later
// The seven sound files, read as plain RIFF so any player could open them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The zeros are what a rejected file leaves behind, and the format and rate checks then fail on
// them.
struct Wave {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
    // Takes one sample per frame, which holds for mono: 2205 samples at 22050 last 0.1 s. A rate
    // of 0 gives 0.0 and avoids the division.
    double seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0.0; }
};

// Builds a little-endian number from its highest byte down: the bytes 22 56 (hex) give 0x5622, or
// 22050. Reading past the end throws.
std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b.at(at + static_cast<std::size_t>(i)));
    return v;
}

// Walks the chunks as a strict reader does; anything malformed leaves the wave empty.
Wave readWave(const std::string& name) {
    std::ifstream in(fs::path(KESTRUNE_RUNTIME_DIR) / "SOUND" / name, std::ios::binary);
    const std::string b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Wave w;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
    // The stored size leaves out the 8 bytes of the tag and the size itself, so a file of 1044
    // bytes must say 1036.
    if (le(b, 4, 4) != b.size() - 8) return w;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = le(b, at + 4, 4);
        // Returns a fresh Wave, so the fields of a format chunk already read are dropped too.
        if (at + 8 + size > b.size()) return {};
        if (id == "fmt ") {
            w.format = static_cast<int>(le(b, at + 8, 2));
            w.channels = static_cast<int>(le(b, at + 10, 2));
            w.rate = static_cast<int>(le(b, at + 12, 4));
            w.bits = static_cast<int>(le(b, at + 22, 2));
        } else if (id == "data") {
            // Halving drops an odd last byte. The copy keeps the file's byte order, so the samples
            // are right on a little-endian machine.
            w.samples.resize(size / 2);
            std::memcpy(w.samples.data(), b.data() + at + 8, w.samples.size() * 2);
        }
        // Chunks start at even offsets, and the padding byte is not part of the stored size: a
        // size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return w;
}

// Pitch from the rate of upward zero crossings over [from, to) seconds.
double pitch(const Wave& w, double from, double to) {
    const auto first = static_cast<std::size_t>(from * w.rate);
    const auto last = std::min(w.samples.size(), static_cast<std::size_t>(to * w.rate));
    int crossings = 0;
    // Starts one past first because each sample is compared with the one before. Zero counts as
    // the upper side, so a wave resting at 0 is not counted twice.
    for (std::size_t i = first + 1; i < last; ++i) crossings += w.samples[i - 1] < 0 && w.samples[i] >= 0;
    // Crossings divided by the seconds covered: 50 over 2205 samples at 22050 make 500 Hz.
    return crossings / (static_cast<double>(last - first) / w.rate);
}

double loudestPeak(const Wave& w) {
    int peak = 0;
    // Widened to int before abs, since -32768 has no positive counterpart in 16 bits. A peak of
    // 32767 gives exactly 1.0, which the test below counts as clipped.
    for (std::int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32767.0;
}

const std::vector<std::string> kSounds{"BEEP2.WAV", "BEEP3.WAV", "BEEP4.WAV", "BEEP5.WAV", "MISS.WAV", "MISS2.WAV", "CHANCE.WAV"};

TEST(Sounds, EveryFileIsPcm16MonoAtAStandardRateAndAudible) {
    for (const std::string& name : kSounds) {
        SCOPED_TRACE(name);
        const Wave w = readWave(name);
        EXPECT_EQ(w.format, 1) << "not PCM, or not a valid RIFF wave";
        EXPECT_EQ(w.channels, 1);
        EXPECT_EQ(w.bits, 16);
        EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
        EXPECT_GT(loudestPeak(w), 0.2);
        EXPECT_LT(loudestPeak(w), 1.0) << "clipped";
    }
}

// The tick can come every 109 ms: a longer beep would still sound when its
// channel is asked again, and that request would be lost.
TEST(Sounds, ColumnBeepsEndBeforeTheFastestTickAndDifferInPitch) {
    std::vector<double> pitches;
    for (const char* name : {"BEEP2.WAV", "BEEP3.WAV", "BEEP4.WAV", "BEEP5.WAV"}) {
        const Wave w = readWave(name);
        EXPECT_GT(w.seconds(), 0.02) << name;
        EXPECT_LE(w.seconds(), 0.060) << name;
        pitches.push_back(pitch(w, 0.0, w.seconds()));
    }
    // Each beep must be over 8% higher than the one before: after 500 Hz, above 540. Index 1 is
    // BEEP3, hence i + 2.
    for (std::size_t i = 1; i < pitches.size(); ++i) EXPECT_GT(pitches[i], pitches[i - 1] * 1.08) << "beep " << i + 2;
}

TEST(Sounds, MissFallsInPitchOverHalfASecondOrSo) {
    const Wave w = readWave("MISS.WAV");
    EXPECT_GE(w.seconds(), 0.5);
    EXPECT_LE(w.seconds(), 0.8);
    // Compares the first 0.15 s with the last 0.25 s, which cannot overlap in a sound of at least
    // 0.5 s. An ending at 400 Hz needs a start above 520.
    EXPECT_GT(pitch(w, 0.0, 0.15), pitch(w, w.seconds() - 0.25, w.seconds()) * 1.3);
}

TEST(Sounds, JinglesFitTheirPauses) {
    const Wave sad = readWave("MISS2.WAV");
    EXPECT_GE(sad.seconds(), 0.5);
    EXPECT_LE(sad.seconds(), 2.0);
    // The bonus pause lasts 3.7 s; the tune ends inside it.
    const Wave bonus = readWave("CHANCE.WAV");
    EXPECT_GE(bonus.seconds(), 1.0);
    EXPECT_LT(bonus.seconds(), 3.7);
}

}  // namespace
