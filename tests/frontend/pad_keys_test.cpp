// SPDX-License-Identifier: GPL-3.0-or-later
// The pads' stick and buttons as held keys, as every shell reads them.
#include "frontend/pad_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using frontend::PadKeys;
using frontend::StickSide;

constexpr int kLeft = 14;
constexpr int kRight = 15;
constexpr int kA = 0;

struct Recorder {
    PadKeys keys{kLeft, kRight};
    // Gives the changes since the last call as text, "+14" for key 14 going down and "-14" for it
    // going up. An empty list means that no key changed, not that none is held.
    std::vector<std::string> report() {
        std::vector<std::string> events;
        keys.report([&](int key, bool down) { events.push_back((down ? "+" : "-") + std::to_string(key)); });
        return events;
    }
};

// Between the two marks the side before decides: at 12000 a stick at rest stays None, and one held
// Right stays Right even at -12000. Past the first mark the old side no longer matters, so Left at
// 16000 becomes Right in one step.
TEST(PadStick, PushedPastTheFirstMarkHeldUntilInsideTheSecond) {
    // The marks in SDL's axis units: pushed at 16000 of 32767, back inside 8000.
    struct Case {
        StickSide was;
        double x;
        StickSide is;
    };
    // This makes the marks about 0.488 and 0.244, so 0.45 is not yet a push.
    const auto at = [](int sdl) { return sdl / 32767.0; };
    const Case cases[] = {
        {StickSide::None, at(-15999), StickSide::None},
        {StickSide::None, at(-16000), StickSide::Left},
        {StickSide::None, at(16000), StickSide::Right},
        {StickSide::None, -1.0, StickSide::Left},
        {StickSide::None, 1.0, StickSide::Right},
        {StickSide::None, 0.45, StickSide::None},    // the page's old single mark of 0.5 lay past it
        {StickSide::Left, at(-8000), StickSide::Left},  // resting near the mark: still held
        {StickSide::Left, at(-7999), StickSide::None},
        {StickSide::Right, at(8000), StickSide::Right},
        {StickSide::Right, at(7999), StickSide::None},
        {StickSide::Left, at(16000), StickSide::Right},  // flicked across
        {StickSide::Right, at(-12000), StickSide::Right},  // between the marks on the other side: as it was
        {StickSide::None, at(12000), StickSide::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frontend::stickSide(c.was, c.x), c.is) << c.x << " after " << static_cast<int>(c.was);
}

// read replaces what one pad holds, and report compares the keys held by the pads together with
// those it last told. Reads between two reports merge: the d-pad and the second pad change who
// holds 14, not whether it is held.
TEST(PadKeys, AKeyHeldByTheStickTheDpadOrTwoPadsGoesUpWhenTheLastLetsGo) {
    Recorder r;
    const int dpadLeft[] = {kLeft};
    r.keys.read(1, {}, -0.9);
    EXPECT_EQ(r.report(), std::vector<std::string>{"+14"});
    r.keys.read(1, dpadLeft, -0.9);
    r.keys.read(2, dpadLeft, 0);
    EXPECT_EQ(r.report(), std::vector<std::string>{}) << "already held";
    r.keys.read(1, dpadLeft, -0.1);
    EXPECT_EQ(r.report(), std::vector<std::string>{}) << "the d-pad still holds it";
    r.keys.read(1, {}, 0);
    EXPECT_EQ(r.report(), std::vector<std::string>{}) << "the second pad still holds it";
    r.keys.read(2, {}, 0.9);
    EXPECT_EQ(r.report(), (std::vector<std::string>{"-14", "+15"}));
}

// Both pads hold 0, yet it goes down once. Removing pad 1 lets go of 15 alone, since pad 2 still
// has 0. A number removed can be read again and brings back nothing from before.
TEST(PadKeys, APadPulledOutLetsGoOfWhatItAloneHeld) {
    Recorder r;
    const int a[] = {kA};
    r.keys.read(1, a, 0.9);
    r.keys.read(2, a, 0);
    EXPECT_EQ(r.report(), (std::vector<std::string>{"+0", "+15"}));
    r.keys.remove(1);
    EXPECT_EQ(r.report(), std::vector<std::string>{"-15"});
    r.keys.remove(2);
    EXPECT_EQ(r.report(), std::vector<std::string>{"-0"});
    r.keys.read(2, {}, 0);
    EXPECT_EQ(r.report(), std::vector<std::string>{}) << "a pad back with nothing held";
}

}  // namespace
