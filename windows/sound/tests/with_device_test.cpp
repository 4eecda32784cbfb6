// SPDX-License-Identifier: GPL-3.0-or-later
// XAudio2 really playing under Wine, on ALSA's "file" device: the voices'
// own count of frames played, and the file of what reached the output, show
// that play, stop, pause and volume do what the channels ask of them.
#include <windows.h>
#include <mmsystem.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "sound_folder.h"
#include "windows/sound/xaudio2_backend.h"

namespace windows_sound_test {
namespace {

using sound_test::level;
using sound_test::wavBytes;

constexpr int kFrames = 11025;  // a quarter of a second
constexpr const char* kBeep2 = "./SOUND/BEEP2.WAV";
constexpr const char* kBeep3 = "./SOUND/BEEP3.WAV";

// The audio system's own pace, not the game's: waits for what it reports.
bool waitFor(const std::function<bool()>& done) {
    for (int ms = 0; ms < 5000; ++ms) {
        if (done()) return true;
        Sleep(1);
    }
    return done();
}

// What reached the output since `from` holds sound, not only silence. The
// device writes 32-bit float or 16-bit samples: either way a loud sound has
// bytes far from zero in every sample.
bool heardSince(long from) {
    const char* path = std::getenv("KESTRUNE_RAW_OUTPUT");
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) return false;
    std::fseek(file, from, SEEK_SET);
    int loud = 0;
    unsigned char bytes[4];
    while (std::fread(bytes, 1, 4, file) == 4) loud += bytes[3] != 0 && bytes[3] != 0xFF;
    std::fclose(file);
    return loud > 1000;
}

long outputEnd() {
    const char* path = std::getenv("KESTRUNE_RAW_OUTPUT");
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) return 0;
    std::fseek(file, 0, SEEK_END);
    const long end = std::ftell(file);
    std::fclose(file);
    return end;
}

class WithDevice : public SoundFolder {
protected:
    void SetUp() override {
        SoundFolder::SetUp();
        ASSERT_GT(waveOutGetNumDevs(), 0u) << "this run needs Wine's sound output (the tests' .asoundrc)";
        sound("BEEP2.WAV", wavBytes(level(kFrames, 12000)));
        sound("BEEP3.WAV", wavBytes(level(kFrames, 12000)));
        ASSERT_EQ(backend.open(0, kBeep2), std::nullopt);
        ASSERT_EQ(backend.open(1, kBeep3), std::nullopt);
    }
    bool started(int slot) {
        return waitFor([&] { return backend.framesPlayed(slot) > 0; });
    }
    bool ended(int slot) {
        return waitFor([&] { return !backend.playing(slot); });
    }
    windows::XAudio2Backend backend;
};

TEST_F(WithDevice, APlayWhileSoundingIsLostAndOneAtTheEndPlaysAgainFromTheStart) {
    const long before = outputEnd();
    backend.play(0);
    ASSERT_TRUE(started(0));
    backend.play(0);
    ASSERT_TRUE(ended(0));
    EXPECT_EQ(backend.framesPlayed(0), kFrames) << "played once, whole";
    backend.play(0);
    ASSERT_TRUE(started(0));
    ASSERT_TRUE(ended(0));
    EXPECT_EQ(backend.framesPlayed(0), 2 * kFrames) << "played again, whole";
    EXPECT_TRUE(waitFor([&] { return heardSince(before); })) << "nothing reached the output";
}

TEST_F(WithDevice, StopHaltsTheSoundWhereItIsAndTheNextPlayGoesOn) {
    backend.play(0);
    ASSERT_TRUE(started(0));
    backend.stop(0);
    Sleep(50);  // the engine applies the stop at its next pass
    const auto halted = backend.framesPlayed(0);
    Sleep(100);
    EXPECT_EQ(backend.framesPlayed(0), halted);
    EXPECT_LT(halted, kFrames);
    EXPECT_TRUE(backend.playing(0));
    backend.play(0);
    ASSERT_TRUE(ended(0));
    EXPECT_EQ(backend.framesPlayed(0), kFrames) << "went on to its end, not from the start";
}

TEST_F(WithDevice, PauseHoldsEverySoundWhereItIsAndResumeGoesOn) {
    backend.play(0);
    backend.play(1);
    ASSERT_TRUE(started(0));
    ASSERT_TRUE(started(1));
    backend.pauseAll();
    Sleep(50);
    const auto held0 = backend.framesPlayed(0), held1 = backend.framesPlayed(1);
    Sleep(100);
    EXPECT_EQ(backend.framesPlayed(0), held0);
    EXPECT_EQ(backend.framesPlayed(1), held1);
    backend.resumeAll();
    ASSERT_TRUE(ended(0));
    ASSERT_TRUE(ended(1));
    EXPECT_EQ(backend.framesPlayed(0), kFrames);
    EXPECT_EQ(backend.framesPlayed(1), kFrames);
}

TEST_F(WithDevice, AtNoVolumeNothingReachesTheOutput) {
    backend.setVolume(0);
    long before = outputEnd();
    backend.play(0);
    ASSERT_TRUE(started(0));
    ASSERT_TRUE(ended(0));
    Sleep(100);  // what the device still holds reaches the file
    EXPECT_FALSE(heardSince(before));
    backend.setVolume(100);
    before = outputEnd();
    backend.play(0);
    EXPECT_TRUE(waitFor([&] { return heardSince(before); }));
}

// Idle, the engine stops; the next play starts it again and is heard whole.
// (Wine's audio client goes on writing silence to the output meanwhile: the
// output's file cannot show the stop.)
TEST_F(WithDevice, OnceEverySoundHasEndedTheEngineStopsAndTheNextPlayStartsIt) {
    backend.play(0);
    ASSERT_TRUE(started(0));
    EXPECT_FALSE(backend.engineParked()) << "parked while a sound plays";
    ASSERT_TRUE(ended(0));
    ASSERT_TRUE(waitFor([&] { return backend.engineParked(); }));
    const long parked = outputEnd();
    backend.play(1);
    EXPECT_FALSE(backend.engineParked());
    ASSERT_TRUE(started(1));
    ASSERT_TRUE(ended(1));
    EXPECT_EQ(backend.framesPlayed(1), kFrames);
    EXPECT_TRUE(waitFor([&] { return heardSince(parked); }));
}

TEST_F(WithDevice, AStopParksTheEngineAndThePlayAfterGoesOnWhereItWas) {
    backend.play(0);
    ASSERT_TRUE(started(0));
    backend.stop(0);
    ASSERT_TRUE(waitFor([&] { return backend.engineParked(); }));
    const auto halted = backend.framesPlayed(0);
    EXPECT_LT(halted, kFrames);
    backend.play(0);
    ASSERT_TRUE(ended(0));
    EXPECT_EQ(backend.framesPlayed(0), kFrames);
}

// Paused while parked: a play waits, and the resume starts the engine.
TEST_F(WithDevice, PausedWhileParkedAPlayWaitsForTheResume) {
    ASSERT_TRUE(waitFor([&] { return backend.engineParked(); })) << "nothing played since the open";
    backend.pauseAll();
    backend.play(0);
    Sleep(100);
    EXPECT_EQ(backend.framesPlayed(0), 0u);
    backend.resumeAll();
    ASSERT_TRUE(ended(0));
    EXPECT_EQ(backend.framesPlayed(0), kFrames);
}

}  // namespace
}  // namespace windows_sound_test
