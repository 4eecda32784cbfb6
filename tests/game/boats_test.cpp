// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/boats.h"
#include "game_fixture.h"

using game::kVkLeft;
using game::kVkRight;
using gametest::Game;
using lcd::Item;

namespace {

// Drives the boats through arrow key presses in a started game on a virtual clock, then reads back
// positions, shown hulls, passengers and puller timers. Two table-driven suites cover the range of
// movement and the arrival at a shore; the single tests cover the key latch, refused keys and the
// pullers' timing. Automatic repeat is imitated by several keyDown calls with no keyUp between
// them, so whether a test releases the key is part of what it checks.
constexpr int kShift = 16;

// The positions whose hull is shown, as "1 4".
std::string hulls(const lcd::Screen& scr) {
    std::string out;
    for (int b = 1; b <= 6; ++b)
        if (scr.visible(lcd::Boat(b))) out += (out.empty() ? "" : " ") + std::to_string(b);
    return out;
}

// Every shown seat, as "2.1 5.3" (position.seat).
std::string passengers(const lcd::Screen& scr) {
    std::string out;
    // Seats are looked up at all six positions whether or not a hull is shown there, so a
    // passenger left behind by a moving boat would appear in the text.
    for (int b = 1; b <= 6; ++b)
        for (int m = 1; m <= 4; ++m)
            if (scr.visible(lcd::BoatMan(b, m))) out += (out.empty() ? "" : " ") + std::to_string(b) + "." + std::to_string(m);
    return out;
}

// The keyUp matters: without it the latch would stay set and the next press in a row would not
// move the boats.
void press(Game& g, int key) {
    g.keyDown(key);
    g.keyUp(key);
}

struct RangeCase {
    const char* name;
    Item game;
    int key;
    // One press is made per entry, so a repeated last entry stands for a press that is refused at
    // the end of the range.
    std::vector<std::string> hullsAfterEachPress;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of its raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class BoatRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(BoatRange, EachPressMovesOnePositionAndTheEndOfTheRangeRefuses) {
    const auto& c = GetParam();
    Game g(c.game);
    for (const auto& expected : c.hullsAfterEachPress) {
        press(g, c.key);
        EXPECT_EQ(hulls(g.screen), expected);
        // Both positions always name the shown hulls: the tick's catch test relies on it.
        EXPECT_EQ(hulls(g.screen), g.s.BoatPosL == g.s.BoatPosR
                                       ? std::to_string(g.s.BoatPosL)
                                       : std::to_string(g.s.BoatPosL) + " " + std::to_string(g.s.BoatPosR));
    }
}

// Game B starts with its single boat at 4, Game A with boats at 1 and 4. Game A's pair moves
// together, so it is stopped on the right as soon as its right boat is at 6, with the left one at
// 3.
INSTANTIATE_TEST_SUITE_P(
    Keys, BoatRange,
    ::testing::Values(RangeCase{"GameBLeftToTheShore", Item::Puls_GameB, kVkLeft, {"3", "2", "1", "1"}},
                      RangeCase{"GameBRightToTheShore", Item::Puls_GameB, kVkRight, {"5", "6", "6"}},
                      RangeCase{"GameARefusesLeftAtOne", Item::Puls_GameA, kVkLeft, {"1 4"}},
                      RangeCase{"GameABoatsStayThreeApart", Item::Puls_GameA, kVkRight, {"2 5", "3 6", "3 6"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoatKeys, HeldKeyMovesOnceAndAnyKeyUpReleasesTheLatch) {
    Game g(Item::Puls_GameB);
    for (int repeat = 0; repeat < 3; ++repeat) g.keyDown(kVkLeft);
    EXPECT_EQ(g.s.BoatPosL, 3);
    EXPECT_FALSE(g.lit(Item::Puls_Left));  // pressed look while held

    // The other arrow only shows its pressed look while the latch holds.
    g.keyDown(kVkRight);
    EXPECT_FALSE(g.lit(Item::Puls_Right));
    EXPECT_EQ(g.s.BoatPosL, 3);

    // Releasing an unrelated key frees the latch but leaves both arrows looking pressed, since
    // neither of them came up.
    g.keyUp(kShift);
    EXPECT_FALSE(g.lit(Item::Puls_Left));
    EXPECT_FALSE(g.lit(Item::Puls_Right));
    g.keyDown(kVkLeft);  // the next automatic repeat of the Left still held
    EXPECT_EQ(g.s.BoatPosL, 2);

    g.keyUp(kVkLeft);
    EXPECT_TRUE(g.lit(Item::Puls_Left));
}

TEST(BoatKeys, PressRefusedDuringTheMissSequenceMovesOnItsFirstRepeatOncePlayIsLive) {
    Game g(Item::Puls_GameB);
    // The column is emptied and one person put on its last row, so the next tick has a certain
    // miss: the boat is at 4 and the person comes down in column 5.
    g.clearPeople();
    g.screen.show(lcd::Man(5, 4));
    g.nextTickDealsWith(5);
    g.tick();  // the person lands where no boat waits
    ASSERT_FALSE(g.s.Playing);

    g.keyDown(kVkLeft);
    EXPECT_EQ(g.s.BoatPosL, 4);
    EXPECT_FALSE(g.lit(Item::Puls_Left));
    // One millisecond short of the end of the miss sequence, to pin the moment at which keys count
    // again.
    g.advance(5575 - 1);
    g.keyDown(kVkLeft);
    EXPECT_EQ(g.s.BoatPosL, 4);

    g.advance(1);  // play set up again
    ASSERT_TRUE(g.s.Playing);
    // The refused presses did not set the latch, so this repeat moves the boat with no keyUp
    // before it. It sets the latch in turn, and the next repeat does nothing.
    g.keyDown(kVkLeft);
    EXPECT_EQ(g.s.BoatPosL, 3);
    g.keyDown(kVkLeft);
    EXPECT_EQ(g.s.BoatPosL, 3);
}

TEST(BoatKeys, KeysOutsidePlayOnlyChangeTheButtonLook) {
    testing_support::DeviceHarness h;
    h.start();
    const std::string before = h.screen.dump();
    h.keyDown(kVkLeft);
    h.keyDown(kVkRight);
    EXPECT_FALSE(h.lit(Item::Puls_Left));
    EXPECT_FALSE(h.lit(Item::Puls_Right));
    h.keyUp(kVkLeft);
    h.keyUp(kVkRight);
    EXPECT_EQ(h.screen.dump(), before);
    // A move in mid river would start this timer, so its being off confirms that no boat code ran.
    EXPECT_FALSE(h.d.timers.TimerPullerDown.enabled());
}

struct ArrivalCase {
    const char* name;
    Item game;
    int presses;  // from the start, to the position before the shore
    int key;
    std::vector<std::pair<int, int>> seated;  // position, seat before the arrival
    std::string passengersAfter;
    Item pullerUp;
    Item otherPullerDown;
    // A pointer to member, so that a row can name the timer of the shore it reaches before any
    // device exists; it is applied to the game's own timers in the test.
    platform::Timer game::Timers::*unloading;
};

void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }

class BoatArrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(BoatArrival, CarriesEveryPassengerInItsSeatAndStartsTheShoreLeavingThePullerUp) {
    const auto& c = GetParam();
    Game g(c.game);
    for (int i = 0; i < c.presses; ++i) press(g, c.key);
    // Without this wait the puller raised by the approach would still be up and the check after
    // the arrival would prove nothing. Both waits of 30 ms together stay below the first game tick
    // at 170 ms.
    g.advance(30);  // the pullers are down again
    for (auto [b, m] : c.seated) g.screen.show(lcd::BoatMan(b, m));

    press(g, c.key);

    EXPECT_EQ(passengers(g.screen), c.passengersAfter);
    EXPECT_TRUE(g.lit(c.pullerUp));
    EXPECT_TRUE(g.lit(c.otherPullerDown));
    EXPECT_FALSE(g.d.timers.TimerPullerDown.enabled());
    EXPECT_TRUE((g.d.timers.*c.unloading).enabled());
    // As long as a mid-river move would need to lower the puller again; at the shore it stays up.
    g.advance(30);
    EXPECT_TRUE(g.lit(c.pullerUp));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BoatArrival,
    ::testing::Values(ArrivalCase{"GameBLeft", Item::Puls_GameB, 2, kVkLeft, {{2, 3}}, "1.3", Item::Im_LPullerUp,
                                  Item::Im_RPullerDown, &game::Timers::TimerLiberaL},
                      ArrivalCase{"GameARight",
                                  Item::Puls_GameA,
                                  1,
                                  kVkRight,
                                  {{2, 1}, {2, 3}, {5, 2}, {5, 3}, {5, 4}},
                                  "3.1 3.3 6.2 6.3 6.4",
                                  Item::Im_RPullerUp,
                                  Item::Im_LPullerDown,
                                  &game::Timers::TimerLiberaR}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoatKeys, PullersDropThirtyMillisecondsAfterAMoveInMidRiver) {
    Game g(Item::Puls_GameB);
    press(g, kVkRight);
    EXPECT_TRUE(g.lit(Item::Im_RPullerUp));
    EXPECT_FALSE(g.lit(Item::Im_RPullerDown));
    // The two steps, 29 ms and then 1, fix the drop at exactly 30 ms after the move.
    g.advance(29);
    EXPECT_TRUE(g.lit(Item::Im_RPullerUp));
    g.advance(1);
    EXPECT_FALSE(g.lit(Item::Im_RPullerUp));
    EXPECT_TRUE(g.lit(Item::Im_RPullerDown));
    EXPECT_TRUE(g.lit(Item::Im_LPullerDown));
    EXPECT_FALSE(g.d.timers.TimerPullerDown.enabled());
}

}  // namespace
