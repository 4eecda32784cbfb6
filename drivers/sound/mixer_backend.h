// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound channels on SDL2_mixer. SDL is initialised for audio only and the
// audio device is opened once, at the first open of a channel (or earlier
// through openDevice). Each channel is a mixer channel of its own with its own
// loaded sound. While every channel is silent the device is paused and its
// mixing thread parked, so an idle program does no work at all; the next play
// resumes it before returning.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "sound/channels.h"

struct Mix_Chunk;

namespace drivers {
class SdlSubsystem;
}

namespace sound {

class MixingThreadParker;

inline constexpr const char* kNoSoundDevice = "No sound device: ";

class MixerBackend final : public Backend {
public:
    // The game's sounds are 22050 Hz mono: mixing in their own format spares
    // a conversion at every load (a miss loads its sound inside the tick).
    struct Options {
        int frequency = 22050;
        int outputChannels = 1;
        // Frames per mixing buffer: the latency between a play and its sound
        // (256 frames, 11.6 ms).
        int chunkSize = 256;
    };

    MixerBackend() : MixerBackend(Options{}) {}
    explicit MixerBackend(Options options);
    // Frees every sound and closes the device. The channels that use this
    // backend must be gone first.
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    // Opens the device unless it is open. A device that cannot be opened is
    // tried once: the same "No sound device: ..." text is returned to every
    // later open, and the program goes on silent.
    std::optional<std::string> openDevice();

    std::optional<std::string> open(int slot, const std::string& hostPath) override;
    void close(int slot) override;
    void play(int slot) override;
    void stop(int slot) override;
    bool deviceUnavailable() const override { return deviceError_.has_value(); }
    // Paused, the device rests as when every channel is silent.
    void pauseAll() override;
    void resumeAll() override;
    void setVolume(int percent) override;

    bool playing(int slot) const;
    bool devicePaused() const;

private:
    // First, so it ends last: SDL's audio outlives everything below.
    std::unique_ptr<drivers::SdlSubsystem> audio_;
    Options options_;
    bool deviceOpen_ = false;
    int volume_ = 100;
    std::optional<std::string> deviceError_;
    // 0 when the mixer's device could not be identified: it then just runs.
    unsigned pausableDevice_ = 0;
    std::array<Mix_Chunk*, kChannelCount> chunks_{};
    std::unique_ptr<MixingThreadParker> parker_;
};

}  // namespace sound
