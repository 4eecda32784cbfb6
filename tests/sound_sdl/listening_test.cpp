// SPDX-License-Identifier: GPL-3.0-or-later
// What the channels really mixed, read back from SDL's disk audio driver.
#include <algorithm>

#include "mixer_rig.h"
#include "test_wav.h"

namespace sound_test {
namespace {

using Pieces = std::vector<Piece>;
using Listening = MixerRig;

constexpr int kBeepFrames = 100 * kFramesPerMs;

void fiveSoundsAt(MixerRig& r, int frames, const std::int16_t (&levels)[5]) {
    const char* names[] = {"BEEP2.WAV", "BEEP3.WAV", "BEEP4.WAV", "BEEP5.WAV", "MISS.WAV"};
    for (int i = 0; i < 5; ++i) r.sound(names[i], level(frames, levels[i]));
}

TEST_F(Listening, ABeepRequestedWhileItStillSoundsIsNotRestarted) {
    // Long enough that the second request surely comes while it sounds, even
    // on a machine busy enough to hold this thread back for a while.
    const int frames = 600 * kFramesPerMs;
    sound("BEEP2.WAV", ramp(frames));
    sound::openAtStartUp(ch());
    ch().MPlayer_Beep2.play();
    hear(30);
    ch().MPlayer_Beep2.play();
    waitUntilSilent();
    EXPECT_EQ(rampPieces(listen()), (Pieces{{1, frames}}));
}

TEST_F(Listening, ABeepRequestedAfterItsEndPlaysAgainFromTheStart) {
    sound("BEEP3.WAV", ramp(kBeepFrames));
    sound::openAtStartUp(ch());
    for (int i = 0; i < 2; ++i) {
        ch().Beep(3).play();
        waitUntilSilent();
    }
    EXPECT_EQ(rampPieces(listen()), (Pieces{{1, kBeepFrames}, {1, kBeepFrames}}));
}

TEST_F(Listening, SwitchingMissCutsOffWhatItPlaysAndStartsTheNewFileFromItsStart) {
    const int missFrames = 400 * kFramesPerMs;
    sound("MISS.WAV", ramp(missFrames));
    sound("MISS2.WAV", ramp(kBeepFrames, -1));
    sound::openAtStartUp(ch());
    errors.texts.clear();  // the beeps are missing
    sound::switchMissSound(ch(), sound::kMissWav);
    hearMore();
    sound::switchMissSound(ch(), sound::kMiss2Wav);
    waitUntilSilent();
    const Pieces heard = rampPieces(listen());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, 1);
    EXPECT_LT(heard[0].last, missFrames);
    EXPECT_EQ(heard[1], (Piece{-1, -kBeepFrames}));
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(Listening, AllFiveChannelsSoundTogether) {
    const std::int16_t levels[] = {100, 200, 400, 800, 1600};
    fiveSoundsAt(*this, 60 * kFramesPerMs, levels);
    sound::openAtStartUp(ch());
    sound::switchMissSound(ch(), sound::kMissWav);
    for (int c = 2; c <= 5; ++c) ch().Beep(c).play();
    waitUntilSilent();
    const auto heard = listen();
    EXPECT_EQ(*std::max_element(heard.begin(), heard.end()), 3100);
}

TEST_F(Listening, BloccaSilencesEveryChannelAtOnce) {
    const std::int16_t levels[] = {100, 200, 400, 800, 1600};
    const int longFrames = 2000 * kFramesPerMs;
    fiveSoundsAt(*this, longFrames, levels);
    sound::openAtStartUp(ch());
    sound::switchMissSound(ch(), sound::kMissWav);
    for (int c = 2; c <= 5; ++c) ch().Beep(c).play();
    hear(30);
    sound::Blocca_MPlayers(ch());
    for (int slot = 0; slot < sound::kChannelCount; ++slot) EXPECT_FALSE(backend->playing(slot)) << slot;
    hear(30);
    const auto heard = listen();
    const auto loud = std::count_if(heard.begin(), heard.end(), [](std::int16_t v) { return v != 0; });
    EXPECT_GT(loud, 0);
    EXPECT_LT(loud, longFrames / 2);
    EXPECT_EQ(heard.back(), 0);
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(Listening, TheIdleDeviceIsPausedAndAPlayResumesItBeforeReturning) {
    sound("BEEP4.WAV", ramp(kBeepFrames));
    sound::openAtStartUp(ch());
    EXPECT_TRUE(backend->devicePaused());
    for (int i = 0; i < 2; ++i) {
        ch().MPlayer_Beep4.play();
        EXPECT_FALSE(backend->devicePaused());
        waitUntilSilent();
        // The mixing thread pauses the device as the last sound ends.
        for (int waited = 0; waited < 500 && !backend->devicePaused(); ++waited) hear(1);
        EXPECT_TRUE(backend->devicePaused());
    }
    ch().MPlayer_Beep4.play();
    hear(20);
    sound::Blocca_MPlayers(ch());
    EXPECT_TRUE(backend->devicePaused());
    // A re-open cuts off the sound as well.
    ch().MPlayer_Beep4.play();
    hear(20);
    ch().MPlayer_Beep4.open();
    EXPECT_TRUE(backend->devicePaused());
    EXPECT_EQ(rampPieces(listen()).size(), 4u);
}

TEST_F(Listening, PausedSoundsWaitWithTheDeviceAtRestAndGoOnWhereTheyStopped) {
    const int frames = 300 * kFramesPerMs;
    sound("BEEP2.WAV", ramp(frames));
    sound::openAtStartUp(ch());
    errors.texts.clear();  // the other sounds are missing
    ch().MPlayer_Beep2.play();
    hear(30);
    ch().pauseAll();
    EXPECT_TRUE(backend->devicePaused());
    hear(400);  // longer than the sound: it must not end meanwhile
    EXPECT_TRUE(backend->playing(0));
    ch().resumeAll();
    EXPECT_FALSE(backend->devicePaused());
    waitUntilSilent();
    // The ramp once, whole: at most cut in two by the pause, the second part
    // going on from the sample after the first.
    const Pieces heard = rampPieces(listen());
    ASSERT_FALSE(heard.empty());
    ASSERT_LE(heard.size(), 2u);
    EXPECT_EQ(heard.front().first, 1);
    EXPECT_EQ(heard.back().last, frames);
    if (heard.size() == 2) {
        EXPECT_EQ(heard[1].first, heard[0].last + 1);
    }
}

TEST_F(Listening, TheVolumeScalesEveryChannelAndZeroSilencesThem) {
    const std::int16_t levels[] = {1000, 0, 0, 0, 0};
    fiveSoundsAt(*this, 60 * kFramesPerMs, levels);
    backend->setVolume(50);  // before the device opens: kept for it
    sound::openAtStartUp(ch());
    ch().MPlayer_Beep2.play();
    waitUntilSilent();
    ch().setVolume(0);
    ch().MPlayer_Beep2.play();
    waitUntilSilent();
    const auto heard = listen();
    EXPECT_EQ(*std::max_element(heard.begin(), heard.end()), 500);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 500), 60 * kFramesPerMs) << "the muted play is silent";
}

}  // namespace
}  // namespace sound_test
