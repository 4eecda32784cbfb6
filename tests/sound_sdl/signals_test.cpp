// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the sound device leaves the program's signals alone: SDL would
// catch SIGTERM and SIGINT for its own event queue, which nobody reads, and
// the program would ignore a request to end.
#include <signal.h>

#include "mixer_rig.h"
#include "test_wav.h"

namespace sound_test {
namespace {

using Signals = MixerRig;

TEST_F(Signals, TheProgramStillEndsOnSigtermAndSigintOnceTheDeviceIsOpen) {
    sound("BEEP2.WAV", ramp(10 * kFramesPerMs));
    sound::openAtStartUp(ch());
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction action {};
        ASSERT_EQ(::sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
}

}  // namespace
}  // namespace sound_test
