// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/sound/sound_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace sound {
namespace {

std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Far longer than any sound of the program, which last a few seconds. The
// mixer converts a whole sound to its output format as it loads it, so a few
// kilobytes declaring a rate of 1 Hz would take a gigabyte and seconds.
constexpr std::uint64_t kLongestSeconds = 60;
// The same minute at 48 kHz in stereo floating point, 23 MB, still loads;
// the mixer holds a sound decoded and then converted, a few times this size.
constexpr std::uint64_t kLargestDecodedBytes = std::uint64_t{24} << 20;
// The loader's own limit on the chunks it walks to find its two; the guard
// stops there too, having read 8 bytes of each, so a file of a million
// empty chunks costs no more than one of ten thousand.
constexpr int kMostChunks = 10000;

struct Format {
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t bitsPerSample;
};

std::optional<std::string> tooBig(const Format& format, std::uint32_t dataSize) {
    if (format.rate == 0) return std::nullopt;  // the mixer refuses it in its own words
    // At least this many bits per frame in every encoding the mixer knows
    // (ADPCM's block headers only add to them), so the frames are at most:
    const std::uint64_t channels = std::max<std::uint16_t>(1, format.channels);
    const std::uint64_t bitsPerFrame = std::max<std::uint64_t>(1, std::uint64_t(format.bitsPerSample) * channels);
    const std::uint64_t frames = std::uint64_t(dataSize) * 8 / bitsPerFrame;
    const std::uint64_t seconds = frames / format.rate;
    if (seconds > kLongestSeconds)
        return "a sound of up to " + std::to_string(seconds) + " seconds, longer than any the program plays";
    // Decoded, each sample takes 16 bits, or 32 when it had more than 16.
    const std::uint64_t decoded = frames * channels * (format.bitsPerSample > 16 ? 4 : 2);
    if (decoded > kLargestDecodedBytes)
        return "a sound of up to " + std::to_string(decoded >> 20) + " MB once decoded, more than any the program plays";
    return std::nullopt;
}

bool readAt(int fd, std::uint64_t pos, unsigned char* buffer, std::size_t size) {
    return ::pread(fd, buffer, size, static_cast<off_t>(pos)) == static_cast<ssize_t>(size);
}

// The file as the mixer's loader reads it: only RIFF WAVE content, the one
// kind the wave-audio device that a ".WAV" name selects will play; the first
// format chunk and the first data chunk, each within the file (the loader
// reads them whole, allocating what they declare); and no more sound
// than a minute, or than kLargestDecodedBytes. A file the loader refuses in
// its own words (no format or no data chunk, a format too short) passes.
std::optional<std::string> refusal(int fd, std::uint64_t fileSize) {
    unsigned char head[12];
    if (!readAt(fd, 0, head, sizeof head) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return "not a WAVE file";
    // Whichever comes first, they are taken as the loader takes them.
    std::optional<Format> format;
    std::optional<std::uint32_t> dataSize;
    std::uint64_t pos = sizeof head;
    for (int chunks = 0; pos + 8 <= fileSize; ++chunks) {
        if (chunks == kMostChunks)
            return "more than " + std::to_string(kMostChunks) + " chunks before the sound data";
        unsigned char chunk[8];
        if (!readAt(fd, pos, chunk, sizeof chunk)) return std::nullopt;
        const std::uint32_t size = le32(chunk + 4);
        pos += 8;
        if (size > fileSize - pos) {
            return "truncated WAVE file: a chunk declares " + std::to_string(size) + " bytes where " +
                   std::to_string(fileSize - pos) + " remain";
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0 && !format) {
            unsigned char fmt[16];
            if (size < sizeof fmt || !readAt(fd, pos, fmt, sizeof fmt)) return std::nullopt;  // too short for the loader
            format = Format{le16(fmt + 2), le32(fmt + 4), le16(fmt + 14)};
        }
        if (std::memcmp(chunk, "data", 4) == 0 && !dataSize) dataSize = size;
        if (format && dataSize) return tooBig(*format, *dataSize);
        pos += size + (size & 1);  // chunks are padded to an even length
    }
    return std::nullopt;  // no format or no sound data: the mixer says so in its own words
}

}  // namespace

SoundFile openSoundFile(const std::string& hostPath) {
    SoundFile out;
    auto fail = [&](const std::string& why) {
        out.file.reset();
        out.error = hostPath + ": " + why;
        return std::move(out);
    };
    // Non-blocking, so that a FIFO under a sound's name cannot hang start-up.
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        const int err = errno;
        ::close(fd);
        return fail(std::strerror(err));
    }
    out.file.reset(f);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return fail(std::strerror(EISDIR));
    if (!S_ISREG(st.st_mode)) return fail("not a regular file");
    if (auto bad = refusal(fd, static_cast<std::uint64_t>(st.st_size))) return fail(*bad);
    std::rewind(f);
    return out;
}

}  // namespace sound
