// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_wav.h"

#include <fstream>
#include <iterator>

namespace sound_test {
namespace {

// Builds small WAV files byte by byte and cuts a raw capture back into samples. The put helpers
// append little-endian integers, and the headers are made of those; wavBytes gives a whole file at
// once, while the chunk functions let a test put together an odd one. ramp and rampPieces belong
// together: one numbers the frames, the other finds those runs again.
void put16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(s, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

std::vector<std::int16_t> ramp(int frames, int sign) {
    std::vector<std::int16_t> out(frames);
    // Counting from 1 leaves 0 free to mean silence. The numbers fit 16 bits up to 32767 frames,
    // about 743 ms.
    for (int i = 0; i < frames; ++i) out[i] = static_cast<std::int16_t>(sign * (i + 1));
    return out;
}

std::vector<std::int16_t> level(int frames, std::int16_t value) { return std::vector<std::int16_t>(frames, value); }

std::string wavBytes(const std::vector<std::int16_t>& frames, std::optional<std::uint32_t> declaredData) {
    constexpr int kChannels = 2;
    const auto dataSize = static_cast<std::uint32_t>(frames.size() * kChannels * 2);
    std::string s = "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36. It follows the real data even when declaredData says otherwise.
    put32(s, 36 + dataSize);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, kChannels);
    put32(s, kRate);
    put32(s, kRate * kChannels * 2);
    put16(s, kChannels * 2);
    put16(s, 16);
    s += "data";
    put32(s, declaredData.value_or(dataSize));
    for (std::int16_t v : frames) {
        put16(s, static_cast<std::uint16_t>(v));
        put16(s, static_cast<std::uint16_t>(v));
    }
    return s;
}

std::string chunkHeader(const char (&id)[5], std::uint32_t size) {
    // Takes 4 characters, without the literal's closing zero.
    std::string s(id, 4);
    put32(s, size);
    return s;
}

std::string chunkBytes(const char (&id)[5], const std::string& body) {
    std::string s = chunkHeader(id, static_cast<std::uint32_t>(body.size()));
    s += body;
    // Chunks start at even offsets, so an odd body gets a pad byte that the size does not count: 3
    // bytes of body make 12 in all.
    if (body.size() % 2) s += '\0';
    return s;
}

std::string formatBody(std::uint16_t channels, std::uint32_t rate, std::uint16_t bitsPerSample) {
    // Bits round up to whole bytes: 12-bit stereo gives 2 * 2 = 4.
    const auto blockAlign = static_cast<std::uint16_t>(channels * ((bitsPerSample + 7) / 8));
    std::string s;
    put16(s, 1);  // PCM
    put16(s, channels);
    put32(s, rate);
    put32(s, rate * blockAlign);
    put16(s, blockAlign);
    put16(s, bitsPerSample);
    return s;
}

std::string riffBytes(const std::string& chunks) {
    std::string s = "RIFF";
    put32(s, static_cast<std::uint32_t>(4 + chunks.size()));
    return s + "WAVE" + chunks;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::int16_t> readCapture(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> left;
    for (std::size_t i = 0; i + 4 <= raw.size(); i += 4) {
        // Without the unsigned casts a low byte of FF would be sign-extended and wipe out the high
        // byte.
        left.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(raw[i]) |
                                                 (static_cast<unsigned char>(raw[i + 1]) << 8)));
    }
    return left;
}

std::vector<Piece> rampPieces(const std::vector<std::int16_t>& capture) {
    std::vector<Piece> pieces;
    bool inPiece = false;
    for (std::int16_t v : capture) {
        if (v == 0) {
            inPiece = false;
            continue;
        }
        Piece* open = inPiece ? &pieces.back() : nullptr;
        const int step = v > 0 ? 1 : -1;
        // For example 1 2 3 0 1 2 5 gives the pieces {1,3}, {1,2} and {5,5}.
        if (open && (open->last > 0) == (v > 0) && v == open->last + step) {
            open->last = v;
        } else {
            pieces.push_back({v, v});
            inPiece = true;
        }
    }
    return pieces;
}

}  // namespace sound_test
