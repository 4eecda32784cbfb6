// SPDX-License-Identifier: GPL-3.0-or-later
// A silent program costs nothing: once every channel is silent the mixing
// thread stops writing buffers of silence, and the next play is heard whole.
#include <chrono>
#include <filesystem>

#include "mixer_rig.h"
#include "drivers/sound/mixing_thread_parker.h"
#include "test_wav.h"

namespace sound_test {
namespace {

using Parking = MixerRig;

std::uintmax_t mixedBytes(const MixerRig& r) { return std::filesystem::file_size(r.dir / "mixed.raw"); }

TEST_F(Parking, TheIdleDeviceStopsWritingSilenceAndTheNextPlayIsHeardWhole) {
    const int frames = 40 * kFramesPerMs;
    sound("BEEP2.WAV", ramp(frames));
    sound::openAtStartUp(ch());
    for (int i = 0; i < 2; ++i) {
        ch().MPlayer_Beep2.play();
        waitUntilSilent();
        hear(static_cast<int>(sound::MixingThreadParker::kGrace.count()) + 100);
        const auto parked = mixedBytes(*this);
        hear(150);  // a dozen buffers' time
        EXPECT_EQ(mixedBytes(*this), parked) << "the mixing thread still writes while every channel is silent";
    }
    const auto heard = listen();
    EXPECT_EQ(rampPieces(heard), (std::vector<Piece>{{1, frames}, {1, frames}}));
    EXPECT_EQ(heard.back(), 0) << "the device ends on silence";
}

}  // namespace
}  // namespace sound_test
