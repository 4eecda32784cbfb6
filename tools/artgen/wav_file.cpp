// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace artgen {
namespace {

// Builds a whole WAV file in memory and then writes it to disk in one go. Text tags and
// little-endian integers are appended in file order to one byte vector, and the sizes are worked
// out from the sample count beforehand, so no field is patched later.
void put(std::vector<char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void putTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

void writeWav(const std::filesystem::path& path, const Sound& sound) {
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    std::vector<char> out;
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 36 more header bytes follow, then the
    // samples, so 100 samples give 236.
    put(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, rate, 4);
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    putTag(out, "data");
    put(out, dataBytes, 4);
    for (float s : sound.samples) {
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put(out, static_cast<std::uint16_t>(v), 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace artgen
