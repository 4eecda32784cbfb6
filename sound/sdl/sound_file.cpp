#include "sound/sdl/sound_file.h"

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

struct Format {
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t bitsPerSample;
};

std::optional<std::string> tooLong(const std::optional<Format>& format, std::uint32_t dataSize) {
    if (!format || format->rate == 0) return std::nullopt;  // the mixer refuses it in its own words
    // At least this many bits per frame in every encoding the mixer knows
    // (ADPCM's block headers only add to them), so the frames are at most:
    const std::uint64_t bitsPerFrame =
        std::max<std::uint64_t>(1, std::uint64_t(format->bitsPerSample) * std::max<std::uint16_t>(1, format->channels));
    const std::uint64_t seconds = std::uint64_t(dataSize) * 8 / bitsPerFrame / format->rate;
    if (seconds <= kLongestSeconds) return std::nullopt;
    return "a sound of up to " + std::to_string(seconds) + " seconds, longer than any the program plays";
}

// Only RIFF WAVE content, the one kind the wave-audio device that a ".WAV"
// name selects will play; every chunk up to and including the sound data
// within the file (the loader reads them whole, allocating what they
// declare); and no more than a minute of sound.
std::optional<std::string> refusal(std::FILE* f, std::uint64_t fileSize) {
    unsigned char head[12];
    if (std::fread(head, 1, sizeof head, f) != sizeof head || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return "not a WAVE file";
    std::optional<Format> format;
    std::uint64_t pos = sizeof head;
    while (pos + 8 <= fileSize) {
        unsigned char chunk[8];
        if (std::fseek(f, static_cast<long>(pos), SEEK_SET) != 0 || std::fread(chunk, 1, 8, f) != 8)
            return std::nullopt;
        const std::uint32_t size = le32(chunk + 4);
        pos += 8;
        if (size > fileSize - pos) {
            return "truncated WAVE file: a chunk declares " + std::to_string(size) + " bytes where " +
                   std::to_string(fileSize - pos) + " remain";
        }
        unsigned char fmt[16];
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= sizeof fmt && std::fread(fmt, 1, sizeof fmt, f) == sizeof fmt)
            format = Format{le16(fmt + 2), le32(fmt + 4), le16(fmt + 14)};
        if (std::memcmp(chunk, "data", 4) == 0) return tooLong(format, size);
        pos += size + (size & 1);  // chunks are padded to an even length
    }
    return std::nullopt;  // no sound data: the mixer says so in its own words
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
    if (auto bad = refusal(f, static_cast<std::uint64_t>(st.st_size))) return fail(*bad);
    std::rewind(f);
    return out;
}

}  // namespace sound
