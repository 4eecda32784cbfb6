// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixer_rig.h"

#include <stdlib.h>

#include <chrono>
#include <thread>

#include "test_wav.h"

namespace sound_test {

// Mixes real sounds into a file that a test can read back. The constructor makes a scratch folder,
// moves the process into it and sets the SDL variables before it builds the backend, so that the
// device opens on mixed.raw; the channels come last, on top of the backend. Tests write sounds,
// play them and wait by polling the file's size or the playing slots, then listen closes both
// objects and reads the capture.
MixerRig::MixerRig() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sound_sdl_XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    std::filesystem::create_directory(dir / "SOUND");
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (dir / "mixed.raw").c_str(), 1);
    // Small buffers: a play is heard within 6 ms.
    backend.emplace(sound::MixerBackend::Options{kRate, 2, 256});
    channels.emplace(*backend, errors);
}

MixerRig::~MixerRig() {
    // After listen both are already empty, and the resets do nothing.
    channels.reset();
    backend.reset();
    // Going back first keeps the process from standing in a folder that is about to be deleted.
    std::filesystem::current_path(previousDir_);
    std::filesystem::remove_all(dir);
}

void MixerRig::sound(const std::string& name, const std::vector<std::int16_t>& frames) {
    sound(name, wavBytes(frames));
}

void MixerRig::sound(const std::string& name, const std::string& bytes) { writeFile(dir / "SOUND" / name, bytes); }

void MixerRig::hear(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void MixerRig::hearMore() {
    const auto written = [this] {
        // A file that is not there yet counts as 0 bytes and does not throw.
        std::error_code error;
        const auto size = std::filesystem::file_size(dir / "mixed.raw", error);
        return error ? 0 : size;
    };
    const auto before = written();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (written() == before) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "nothing was mixed";
        hear(1);
    }
}

void MixerRig::waitUntilSilent() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (;;) {
        bool any = false;
        for (int slot = 0; slot < sound::kChannelCount; ++slot) any = any || backend->playing(slot);
        if (!any) return;
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "a sound never ended";
        hear(2);
    }
}

std::vector<std::int16_t> MixerRig::listen() {
    channels.reset();
    backend.reset();
    return readCapture(dir / "mixed.raw");
}

}  // namespace sound_test
