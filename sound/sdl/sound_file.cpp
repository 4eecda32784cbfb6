#include "sound/sdl/sound_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace sound {
namespace {

std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

// Every chunk up to and including the sound data must lie within the file:
// those are the chunks the loader reads whole, allocating what they declare.
std::optional<std::string> truncatedChunk(std::FILE* f, std::uint64_t fileSize) {
    unsigned char head[12];
    if (std::fread(head, 1, sizeof head, f) != sizeof head || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return std::nullopt;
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
        if (std::memcmp(chunk, "data", 4) == 0) return std::nullopt;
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
    if (auto bad = truncatedChunk(f, static_cast<std::uint64_t>(st.st_size))) return fail(*bad);
    std::rewind(f);
    return out;
}

}  // namespace sound
