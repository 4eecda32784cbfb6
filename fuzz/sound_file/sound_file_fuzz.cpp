// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a sound file under a channel's name: the open ends in a loaded
// sound or in an error text, never in a crash, a hang or an allocation of
// whatever size a header declares.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/outcome.h"
#include "drivers/sound/mixer_backend.h"
#include "drivers/sound/sound_file.h"

namespace {

// One sound device for the whole run, as in the program.
sound::MixerBackend* backend = nullptr;
int fileFd = -1;
std::string filePath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend = new sound::MixerBackend();
    if (backend->openDevice()) std::abort();
    // A file in memory, reached by a path as the channels reach theirs.
    fileFd = ::memfd_create("fuzz.wav", 0);
    if (fileFd < 0) std::abort();
    filePath = "/proc/self/fd/" + std::to_string(fileFd);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (::ftruncate(fileFd, 0) != 0 || ::pwrite(fileFd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
    const bool checked = sound::openSoundFile(filePath).file != nullptr;
    const auto error = backend->open(0, filePath);
    // A file the check refuses never reaches the mixer.
    if (!checked && !error) std::abort();
    std::string kind = error ? *error : "loaded";
    for (char& c : kind)
        if (c >= '0' && c <= '9') c = '#';
    fuzzing::noteOutcome(kind);
    backend->close(0);
    return 0;
}
