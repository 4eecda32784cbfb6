// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound channels on XAudio2: each slot a source voice of its own holding
// its whole sound, so a play is a buffer handed to a running engine and
// returns at once (the multimedia control interface opens an output device at
// every play and waits for it; see bench/windows_sound). The failures carry
// that interface's own texts, as the system gives them: a file it would not
// find, one it could not play, and no device to play on.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "sound/channels.h"
#include "windows/sound/wave_file.h"

struct IXAudio2SourceVoice;

namespace windows {

class XAudio2Engine;
class EngineParker;

class XAudio2Backend final : public sound::Backend {
public:
    XAudio2Backend();
    // The channels that use this backend must be gone first.
    ~XAudio2Backend() override;
    XAudio2Backend(const XAudio2Backend&) = delete;
    XAudio2Backend& operator=(const XAudio2Backend&) = delete;

    std::optional<std::string> open(int slot, const std::string& hostPath) override;
    void close(int slot) override;
    void play(int slot) override;
    void stop(int slot) override;
    bool deviceUnavailable() const override { return deviceError_.has_value(); }
    void pauseAll() override;
    void resumeAll() override;
    void setVolume(int percent) override;

    // Its sound is under way: started and not yet at its end, or halted by a
    // stop partway.
    bool playing(int slot) const;
    // Frames of sound played since the slot was opened.
    unsigned long long framesPlayed(int slot) const;
    // The engine is stopped because nothing has sounded for a while.
    bool engineParked() const;

private:
    struct Slot {
        WaveFile wave;
        IXAudio2SourceVoice* voice = nullptr;
        // Stopped partway: the next play goes on from there, as a stopped
        // wave-audio device of the multimedia control interface does.
        bool halted = false;
    };
    // Starts the engine unless it runs. Tried once: the same text is given
    // to every later open, and the program goes on silent.
    std::optional<std::string> openDevice();
    // No voice sounds: each is ended, halted by a stop, or never played.
    bool silent() const;

    std::unique_ptr<XAudio2Engine> audio_;
    // After the engine, before it is released (the members' reverse order).
    std::unique_ptr<EngineParker> parker_;
    std::optional<std::string> deviceError_;
    std::array<Slot, sound::kChannelCount> slots_{};
    bool paused_ = false;
    int volume_ = 100;
};

}  // namespace windows
