// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sound/xaudio2_backend.h"

#include <windows.h>
#include <mmsystem.h>
#include <xaudio2.h>

#include <algorithm>

#include "windows/sound/engine_parker.h"
#include "windows/sound/mci_error_text.h"
#include "windows/sound/xaudio2_engine.h"
#include "windows/platform/wide_text.h"

namespace windows {
namespace {

bool validSlot(int slot) { return slot >= 0 && slot < sound::kChannelCount; }

// The core's host path ("./SOUND/BEEP2.WAV") in Windows' own form: mmio takes
// a name as the old file functions do, with backslashes.
std::wstring windowsPath(const std::string& hostPath) {
    std::wstring path = winplatform::widen(hostPath);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

// What the multimedia control interface answers when no wave device can play
// the file: also the case of a system with no sound output at all.
constexpr unsigned kNoDevice = MCIERR_WAVE_OUTPUTSUNSUITABLE;

}  // namespace

XAudio2Backend::XAudio2Backend() = default;

XAudio2Backend::~XAudio2Backend() {
    // The voices first: they call the parker back.
    for (int slot = 0; slot < sound::kChannelCount; ++slot) close(slot);
    // Then its checks, which read the slots.
    parker_.reset();
}

std::optional<std::string> XAudio2Backend::openDevice() {
    if (audio_) return std::nullopt;
    if (deviceError_) return deviceError_;
    audio_ = XAudio2Engine::start();
    if (!audio_) {
        deviceError_ = mciErrorText(kNoDevice);
        return deviceError_;
    }
    parker_ = std::make_unique<EngineParker>(audio_->engine(), [this] { return silent(); });
    if (paused_) parker_->pause();
    setVolume(volume_);
    return std::nullopt;
}

std::optional<std::string> XAudio2Backend::open(int slot, const std::string& hostPath) {
    close(slot);
    if (!validSlot(slot)) return std::string();
    // The file first: a missing or broken one is named as such on any system.
    WaveFile wave = readWaveFile(windowsPath(hostPath));
    if (wave.mciError != 0) return mciErrorText(wave.mciError);
    if (auto error = openDevice()) return error;
    EngineParker::Access access(*parker_, false);
    Slot& s = slots_[slot];
    if (FAILED(audio_->engine().CreateSourceVoice(&s.voice, wave.waveFormat(), 0, XAUDIO2_DEFAULT_FREQ_RATIO,
                                                  parker_->callback()))) {
        s.voice = nullptr;
        return mciErrorText(kNoDevice);
    }
    s.wave = std::move(wave);
    s.halted = false;
    return std::nullopt;
}

void XAudio2Backend::close(int slot) {
    if (!validSlot(slot) || !slots_[slot].voice) return;
    EngineParker::Access access(*parker_, false);
    // Returns once the engine no longer reads the voice's sound.
    slots_[slot].voice->DestroyVoice();
    slots_[slot] = Slot{};
}

void XAudio2Backend::play(int slot) {
    if (!validSlot(slot) || !slots_[slot].voice) return;
    EngineParker::Access access(*parker_, true);
    Slot& s = slots_[slot];
    XAUDIO2_VOICE_STATE state;
    s.voice->GetState(&state, XAUDIO2_VOICE_NOSAMPLESPLAYED);
    if (state.BuffersQueued == 0) {
        // Just opened, or played to its end: the whole sound from its start.
        // Not marked as the stream's end: the voice's count of frames played
        // then runs on over every play since the open.
        XAUDIO2_BUFFER buffer{};
        buffer.AudioBytes = static_cast<UINT32>(s.wave.samples.size());
        buffer.pAudioData = s.wave.samples.data();
        // Refused, the game goes on without the sound.
        if (FAILED(s.voice->SubmitSourceBuffer(&buffer))) return;
    } else if (!s.halted) {
        return;  // still sounding: never restarted
    }
    s.halted = false;
    s.voice->Start(0);
}

void XAudio2Backend::stop(int slot) {
    if (!validSlot(slot) || !slots_[slot].voice) return;
    EngineParker::Access access(*parker_, false);
    slots_[slot].voice->Stop(0);
    slots_[slot].halted = true;
}

void XAudio2Backend::pauseAll() {
    paused_ = true;
    // The engine stops where it is: every voice waits at its place.
    if (parker_) parker_->pause();
}

void XAudio2Backend::resumeAll() {
    paused_ = false;
    if (parker_) parker_->resume();
}

void XAudio2Backend::setVolume(int percent) {
    volume_ = std::clamp(percent, 0, 100);
    if (audio_) audio_->master().SetVolume(static_cast<float>(volume_) / 100.0f);
}

bool XAudio2Backend::silent() const {
    for (int slot = 0; slot < sound::kChannelCount; ++slot)
        if (playing(slot) && !slots_[slot].halted) return false;
    return true;
}

bool XAudio2Backend::engineParked() const { return parker_ && parker_->parked(); }

bool XAudio2Backend::playing(int slot) const {
    if (!validSlot(slot) || !slots_[slot].voice) return false;
    XAUDIO2_VOICE_STATE state;
    slots_[slot].voice->GetState(&state, XAUDIO2_VOICE_NOSAMPLESPLAYED);
    return state.BuffersQueued > 0;
}

unsigned long long XAudio2Backend::framesPlayed(int slot) const {
    if (!validSlot(slot) || !slots_[slot].voice) return 0;
    XAUDIO2_VOICE_STATE state;
    slots_[slot].voice->GetState(&state);
    return state.SamplesPlayed;
}

}  // namespace windows
