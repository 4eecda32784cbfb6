#pragma once
// The device's five channels and the operations on all of them.
#include "sound/channel.h"

namespace sound {

inline constexpr const char* kBeep2Wav = ".\\SOUND\\BEEP2.WAV";
inline constexpr const char* kBeep3Wav = ".\\SOUND\\BEEP3.WAV";
inline constexpr const char* kBeep4Wav = ".\\SOUND\\BEEP4.WAV";
inline constexpr const char* kBeep5Wav = ".\\SOUND\\BEEP5.WAV";
inline constexpr const char* kMissWav = ".\\SOUND\\MISS.WAV";
inline constexpr const char* kMiss2Wav = ".\\SOUND\\MISS2.WAV";
inline constexpr const char* kChanceWav = ".\\SOUND\\CHANCE.WAV";

struct Channels {
    Channels(Backend& backend, platform::ErrorSink& errors)
        : MPlayer_Beep2("MPlayer_Beep2", 0, backend, errors),
          MPlayer_Beep3("MPlayer_Beep3", 1, backend, errors),
          MPlayer_Beep4("MPlayer_Beep4", 2, backend, errors),
          MPlayer_Beep5("MPlayer_Beep5", 3, backend, errors),
          MPlayer_Miss("MPlayer_Miss", 4, backend, errors) {}

    Channel MPlayer_Beep2;
    Channel MPlayer_Beep3;
    Channel MPlayer_Beep4;
    Channel MPlayer_Beep5;
    Channel MPlayer_Miss;

    // The beep of falling column c = 2..5.
    Channel& Beep(int c);
};

inline constexpr int kChannelCount = 5;

// Start-up: each channel given its file and opened, in table order. A
// failure is reported and the later channels still open.
void openAtStartUp(Channels& channels);
// Stops all five channels.
void Blocca_MPlayers(Channels& channels);
// Gives `MPlayer_Miss` another file, opens it and plays it from its start,
// cutting off whatever it was playing.
void switchMissSound(Channels& channels, const char* gamePath);

}  // namespace sound
