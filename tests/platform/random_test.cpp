// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"

#include <gtest/gtest.h>

#include "platform/error_sink.h"
#include "platform/paths.h"
#include "platform/time_source.h"

// Pins down exact results of small platform helpers: the random generator, the time-of-day value,
// error box text and path conversion. A draw first steps the 32-bit state, wrapping on overflow,
// then scales it to the range by taking the high half of a 64-bit product, so results run from 0
// to the range less one. The tests share no state.
TEST(Random, FirstDrawsFromStateZeroFollowTheGeneratorExactly) {
    platform::Random r;
    // state 1: 1 * 10 >> 32 = 0; then state 134775814, 134775814*10 >> 32 = 0;
    // the third state 0x51... gives the first non-zero values.
    std::uint32_t state = 0;
    for (int i = 0; i < 20; ++i) {
        state = state * 134775813u + 1u;
        const auto expect = static_cast<std::uint32_t>((std::uint64_t{state} * 11u) >> 32);
        EXPECT_EQ(r.next(11), expect) << "draw " << i;
    }
    EXPECT_EQ(r.state(), state);
}

TEST(Random, KnownValuesFromStateZero) {
    platform::Random r;
    EXPECT_EQ(r.next(2), 0u);           // state 1
    EXPECT_EQ(r.state(), 1u);
    EXPECT_EQ(r.next(100), 3u);         // state 134775814: 134775814*100 >> 32 = 3
    EXPECT_EQ(r.state(), 134775814u);
    // The new state is stepped before it is used. The top two bits of the stepped value are both
    // set, so a range of 4 gives 3.
    r.reseed(0xFFFFFFFFu);
    EXPECT_EQ(r.next(4), 3u);           // state 0xFFFFFFFF*134775813+1 mod 2^32 = 0xF7F77BFC
    EXPECT_EQ(r.state(), 0xF7F77BFCu);
}

TEST(Random, ReseedValueIsTheMillisecondsSinceMidnight) {
    platform::TimeOfDay t{23, 59, 59, 999};
    EXPECT_EQ(t.millisSinceMidnight(), 86399999u);
    // 3600000 + 120000 + 3000 + 4 = 3723004.
    EXPECT_EQ((platform::TimeOfDay{1, 2, 3, 4}.millisSinceMidnight()), 3723004u);
}

TEST(ErrorBoxText, AddsAFullStopOnlyWhenTheLastCharacterSortsAfterThePoint) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"No MCI device open", "No MCI device open."},
        {"Invalid data type for 'HiscoreA'", "Invalid data type for 'HiscoreA'"},  // "'" sorts before "."
        {"Done.", "Done."},
        {"Failed to create key ", "Failed to create key "},
        {"Error 42", "Error 42."},
        {"", ""},
    };
    // A space also sorts before the point, so that text stays as it is; digits and letters sort
    // after it. Empty text has no last character and stays empty.
    for (const auto& c : cases) EXPECT_EQ(platform::errorBoxText(c.in), c.out) << c.in;
}

TEST(HostPath, TurnsBackslashesIntoSlashesAndKeepsTheRest) {
    EXPECT_EQ(platform::hostPath(".\\SOUND\\BEEP2.WAV"), "./SOUND/BEEP2.WAV");
    EXPECT_EQ(platform::hostPath(".\\readme.txt"), "./readme.txt");
}
