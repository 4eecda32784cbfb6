// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 16-bit PCM mono WAV files.
#include <filesystem>
#include <vector>

namespace artgen {

struct Sound {
    int sampleRate = 22050;
    std::vector<float> samples;  // -1..1; clipped when written
    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

void writeWav(const std::filesystem::path& path, const Sound& sound);

}  // namespace artgen
