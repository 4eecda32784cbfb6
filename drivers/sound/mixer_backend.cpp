// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/sound/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cassert>

#include "drivers/sdl_subsystem.h"
#include "drivers/sound/mixing_thread_parker.h"
#include "drivers/sound/sound_file.h"

namespace sound {
namespace {

// The mixer's "channel finished" hook is a plain function with no argument
// but the channel, called on the mixing thread: what it needs (the device to
// pause, the parker to tell) can only reach it through process-wide atomics.
// The mixer is process-wide itself, so there is never more than one of each.
std::atomic<SDL_AudioDeviceID> hookDevice{0};
std::atomic<MixingThreadParker*> hookParker{nullptr};

// Runs with the device locked: on the mixing thread when a sound ends, or
// inside a halt. No play can start between the check and the pause.
void SDLCALL pauseWhenAllSilent(int finished) {
    const SDL_AudioDeviceID device = hookDevice.load();
    if (device == 0) return;
    for (int slot = 0; slot < kChannelCount; ++slot) {
        // A halted channel still counts as playing while its hook runs.
        if (slot != finished && Mix_Playing(slot)) return;
    }
    SDL_PauseAudioDevice(device, 1);
    if (auto* parker = hookParker.load()) parker->deviceIdle();
}

// The program's own hold on the device while it changes what plays: the
// parker lets go first, and parks again afterwards if the device is left paused.
class DeviceAccess {
public:
    DeviceAccess(SDL_AudioDeviceID device, MixingThreadParker* parker) : device_(device), parker_(parker) {
        if (device_ == 0) return;
        if (parker_) parker_->letGo();
        SDL_LockAudioDevice(device_);
    }
    ~DeviceAccess() {
        if (device_ == 0) return;
        const bool paused = SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED;
        SDL_UnlockAudioDevice(device_);
        if (!parker_) return;
        // A sound that ended while we waited for the lock asked the parker to
        // park; a device left playing must not be parked mid-sound.
        if (paused) {
            parker_->deviceIdle();
        } else {
            parker_->deviceBusy();
        }
    }
    DeviceAccess(const DeviceAccess&) = delete;
    DeviceAccess& operator=(const DeviceAccess&) = delete;

private:
    SDL_AudioDeviceID device_;
    MixingThreadParker* parker_;
};

// The mixer keeps its device's id to itself. It is the only audio device this
// program opens, so it is the one open device; anything else means we cannot
// tell, and the device is then never paused.
SDL_AudioDeviceID findMixerDevice() {
    constexpr SDL_AudioDeviceID kMaxOpenDevices = 16;
    SDL_AudioDeviceID found = 0;
    for (SDL_AudioDeviceID id = 1; id <= kMaxOpenDevices; ++id) {
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_STOPPED) continue;
        if (found != 0) return 0;
        found = id;
    }
    return found;
}

bool validSlot(int slot) { return slot >= 0 && slot < kChannelCount; }

}  // namespace

MixerBackend::MixerBackend(Options options) : options_(options) {}

MixerBackend::~MixerBackend() {
    for (int slot = 0; slot < kChannelCount; ++slot) close(slot);
    if (!deviceOpen_) return;
    if (parker_) {
        // Under the device's lock, so no hook is still using the parker.
        {
            DeviceAccess access(pausableDevice_, parker_.get());
            hookParker.store(nullptr);
        }
        parker_.reset();
    }
    Mix_ChannelFinished(nullptr);
    hookDevice.store(0);
    Mix_CloseAudio();
}

std::optional<std::string> MixerBackend::openDevice() {
    if (deviceOpen_) return std::nullopt;
    if (deviceError_) return deviceError_;
    audio_ = std::make_unique<drivers::SdlSubsystem>(SDL_INIT_AUDIO);
    if (!audio_->started()) {
        deviceError_ = kNoSoundDevice + std::string(SDL_GetError());
        audio_.reset();
        return deviceError_;
    }
    if (Mix_OpenAudio(options_.frequency, AUDIO_S16SYS, options_.outputChannels, options_.chunkSize) != 0) {
        deviceError_ = kNoSoundDevice + std::string(Mix_GetError());
        audio_.reset();
        return deviceError_;
    }
    // Beyond the allocated channels a play does nothing and reports nothing.
    Mix_AllocateChannels(kChannelCount);
    deviceOpen_ = true;
    setVolume(volume_);
    pausableDevice_ = findMixerDevice();
    if (pausableDevice_ != 0) {
        hookDevice.store(pausableDevice_);
        Mix_ChannelFinished(pauseWhenAllSilent);
        SDL_PauseAudioDevice(pausableDevice_, 1);
        parker_ = std::make_unique<MixingThreadParker>(pausableDevice_);
        hookParker.store(parker_.get());
        parker_->deviceIdle();
    }
    return std::nullopt;
}

std::optional<std::string> MixerBackend::open(int slot, const std::string& hostPath) {
    assert(validSlot(slot));
    close(slot);
    if (!validSlot(slot)) return std::string();
    if (auto error = openDevice()) return error;
    SoundFile file = openSoundFile(hostPath);
    if (!file.file) return file.error;
    SDL_RWops* source = SDL_RWFromFP(file.file.release(), SDL_TRUE);
    if (!source) return hostPath + ": " + SDL_GetError();
    SDL_ClearError();
    // Closed here, not by the mixer: its loader leaves a file of 4 to 11
    // bytes of no kind it knows open, a descriptor lost at every open.
    chunks_[slot] = Mix_LoadWAV_RW(source, 0);
    SDL_RWclose(source);
    if (chunks_[slot]) return std::nullopt;
    const std::string why = Mix_GetError();
    return why.empty() ? why : hostPath + ": " + why;
}

void MixerBackend::close(int slot) {
    if (!validSlot(slot) || !chunks_[slot]) return;
    DeviceAccess access(pausableDevice_, parker_.get());
    // Halted before the free, so the finished hook sees the sound end
    // whatever the mixer's version does on a free.
    Mix_HaltChannel(slot);
    Mix_FreeChunk(chunks_[slot]);
    chunks_[slot] = nullptr;
}

void MixerBackend::play(int slot) {
    if (!validSlot(slot) || !chunks_[slot]) return;
    // Held across start and resume, so a sound ending on another channel
    // cannot pause the device in between.
    DeviceAccess access(pausableDevice_, parker_.get());
    // The mixer would restart a sound still playing.
    if (!Mix_Playing(slot) && Mix_PlayChannel(slot, chunks_[slot], 0) == slot && pausableDevice_ != 0)
        SDL_PauseAudioDevice(pausableDevice_, 0);
}

void MixerBackend::stop(int slot) {
    if (!validSlot(slot) || !chunks_[slot]) return;
    DeviceAccess access(pausableDevice_, parker_.get());
    Mix_HaltChannel(slot);
}

void MixerBackend::pauseAll() {
    if (!deviceOpen_) return;
    DeviceAccess access(pausableDevice_, parker_.get());
    Mix_Pause(-1);
    if (pausableDevice_ != 0) SDL_PauseAudioDevice(pausableDevice_, 1);
}

void MixerBackend::resumeAll() {
    if (!deviceOpen_) return;
    DeviceAccess access(pausableDevice_, parker_.get());
    Mix_Resume(-1);
    bool anyPlaying = false;
    for (int slot = 0; slot < kChannelCount; ++slot) anyPlaying = anyPlaying || Mix_Playing(slot);
    if (anyPlaying && pausableDevice_ != 0) SDL_PauseAudioDevice(pausableDevice_, 0);
}

void MixerBackend::setVolume(int percent) {
    volume_ = std::clamp(percent, 0, 100);
    if (deviceOpen_) Mix_Volume(-1, volume_ * MIX_MAX_VOLUME / 100);
}

bool MixerBackend::playing(int slot) const { return validSlot(slot) && chunks_[slot] && Mix_Playing(slot); }

bool MixerBackend::devicePaused() const {
    return pausableDevice_ != 0 && SDL_GetAudioDeviceStatus(pausableDevice_) == SDL_AUDIO_PAUSED;
}

}  // namespace sound
