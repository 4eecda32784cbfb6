// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tiny WAV files made by the tests, in the device's own format (44.1 kHz,
// 16-bit, stereo, both sides alike), so the mixer passes the samples through
// unchanged and a capture can be compared sample by sample.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sound_test {

inline constexpr int kRate = 44100;
inline constexpr int kFramesPerMs = kRate / 1000;

// 1, 2, 3 ... (or -1, -2, -3 ...): every frame tells how far into its sound it is.
std::vector<std::int16_t> ramp(int frames, int sign = 1);
std::vector<std::int16_t> level(int frames, std::int16_t value);

// The file's bytes; `declaredData` overrides the data chunk's size field.
std::string wavBytes(const std::vector<std::int16_t>& frames, std::optional<std::uint32_t> declaredData = {});
void writeFile(const std::filesystem::path& path, const std::string& bytes);

// Pieces of hand-made WAV files: a chunk, the body of a PCM format chunk, and
// a RIFF WAVE file of the chunks given.
std::string chunkBytes(const char (&id)[5], const std::string& body);
std::string formatBody(std::uint16_t channels, std::uint32_t rate, std::uint16_t bitsPerSample);
std::string riffBytes(const std::string& chunks);
// A chunk's header alone, for a body that follows as a hole in the file.
std::string chunkHeader(const char (&id)[5], std::uint32_t size);

// What the disk audio driver wrote: the left side of each 16-bit stereo frame.
std::vector<std::int16_t> readCapture(const std::filesystem::path& path);

// A stretch of one ramp as heard: its first and last sample.
struct Piece {
    int first;
    int last;
    bool operator==(const Piece&) const = default;
};
// The capture cut into ramp stretches: silence ends one, and so does any
// sample that does not continue the one before it (a restart, a cut).
std::vector<Piece> rampPieces(const std::vector<std::int16_t>& capture);

}  // namespace sound_test
