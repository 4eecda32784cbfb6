// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device's five channels and the operations on all of them.
#include <iterator>

#include "sound/channel.h"

namespace sound {

inline constexpr const char* kBeep2Wav = ".\\SOUND\\BEEP2.WAV";
inline constexpr const char* kBeep3Wav = ".\\SOUND\\BEEP3.WAV";
inline constexpr const char* kBeep4Wav = ".\\SOUND\\BEEP4.WAV";
inline constexpr const char* kBeep5Wav = ".\\SOUND\\BEEP5.WAV";
inline constexpr const char* kMissWav = ".\\SOUND\\MISS.WAV";
inline constexpr const char* kMiss2Wav = ".\\SOUND\\MISS2.WAV";
inline constexpr const char* kChanceWav = ".\\SOUND\\CHANCE.WAV";
// Every file a channel is ever given.
inline constexpr const char* kSoundFiles[] = {kBeep2Wav, kBeep3Wav, kBeep4Wav, kBeep5Wav,
                                              kMissWav,  kMiss2Wav, kChanceWav};

struct Channels {
    Channels(Backend& backend, platform::ErrorSink& errors) : backend_(backend), errors_(errors) {}

private:
    // First, so that the channels below are made with them.
    Backend& backend_;
    platform::ErrorSink& errors_;

public:
    // Each bound to its own slot of the backend.
    Channel MPlayer_Beep2{"MPlayer_Beep2", 0, backend_, errors_};
    Channel MPlayer_Beep3{"MPlayer_Beep3", 1, backend_, errors_};
    Channel MPlayer_Beep4{"MPlayer_Beep4", 2, backend_, errors_};
    Channel MPlayer_Beep5{"MPlayer_Beep5", 3, backend_, errors_};
    Channel MPlayer_Miss{"MPlayer_Miss", 4, backend_, errors_};

    // The beep of falling column c = 2..5.
    Channel& Beep(int c);

    // Not the device's own: the program's pause and volume, for all five.
    void pauseAll() { backend_.pauseAll(); }
    void resumeAll() { backend_.resumeAll(); }
    void setVolume(int percent) { backend_.setVolume(percent); }
};

// Every channel with the file it is given at start-up, in table order: what
// is done to all of them is done in this order.
struct ChannelEntry {
    Channel Channels::*channel;
    const char* startFile;
};
inline constexpr ChannelEntry kChannelTable[] = {
    {&Channels::MPlayer_Beep2, kBeep2Wav}, {&Channels::MPlayer_Beep3, kBeep3Wav},
    {&Channels::MPlayer_Beep4, kBeep4Wav}, {&Channels::MPlayer_Beep5, kBeep5Wav},
    {&Channels::MPlayer_Miss, kMissWav},
};
inline constexpr int kChannelCount = static_cast<int>(std::size(kChannelTable));

// Start-up: each channel given its file and opened, in table order. A
// failure is reported and the later channels still open.
void openAtStartUp(Channels& channels);
// Stops all five channels.
void Blocca_MPlayers(Channels& channels);
// Gives `MPlayer_Miss` another file, opens it and plays it from its start,
// cutting off whatever it was playing.
void switchMissSound(Channels& channels, const char* gamePath);

}  // namespace sound
