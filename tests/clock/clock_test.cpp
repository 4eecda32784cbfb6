// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "game/scoring.h"
#include "lcd/tables.h"
#include "support/device_fixture.h"

using game::MouseButton;
using lcd::Item;
using testing_support::DeviceHarness;

namespace {

// What the alarm display leaves on a cleared screen: 12:00 PM with the colon and the bell.
const std::string kAlarmOnClearScreen = "Im_TimePM Im_TimePP Im_Alarm1 digits=1200";

// Advances the virtual clock in small steps until the condition holds.
bool advanceUntil(DeviceHarness& h, const std::function<bool()>& done, platform::Millis limitMs) {
    // The condition is tested before each 10 ms step, so one that already holds costs no time. A
    // limit of 20000 allows at most 2000 steps.
    for (platform::Millis t = 0; t < limitMs && !done(); t += 10) h.advance(10);
    // Asked once more because the loop also ends at the limit: a condition met by the very last
    // step still counts as reached.
    return done();
}

// googletest builds a new fixture for each test, so the harness, its clock and its screen carry
// nothing from one test to the next.
class ClockTest : public ::testing::Test {
protected:
    // The tests begin with the case already open and the mode at AllLit, before any button was
    // used.
    void SetUp() override { h.start(); }

    // Changes only what the device will read. The screen keeps the old time until Timer_Clock
    // fires again.
    void setLocalTime(int hour, int minute, int second = 0) { h.time.local = {hour, minute, second, 0}; }

    // The release only arms the timer, and the time is drawn when it fires 1 ms later. Without the
    // advance the digits would still read 1200.
    void enterClockMode() {
        h.click(Item::Puls_Time);
        h.advance(1);
    }

    // Looks at five smoke segments on each side, ten in all, so a caller need not know where the
    // smoke is at that moment.
    bool anySmoke() const {
        for (auto side : {lcd::Side::L, lcd::Side::R})
            for (int i = 1; i <= 5; ++i)
                if (h.lit(lcd::Smoke(side, i))) return true;
        return false;
    }

    bool clockRunning() const { return h.d.timers.Timer_Clock.enabled(); }

    DeviceHarness h;
};

// One local time in 24-hour form with the face expected for it. The AM mark must be the opposite
// of pm.
struct TimeCase {
    int hour;
    int minute;
    const char* digits;  // slots 1..4, "_" for a blank slot
    bool pm;
};
// googletest finds this by the argument's type and uses it in failure messages. Minutes are not
// padded: five past midnight prints as 0:5.
void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.hour << ':' << c.minute; }

class ClockFace : public ClockTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(ClockFace, ShowsLocalTimeInTwelveHourFormWithItsMark) {
    const TimeCase c = GetParam();
    setLocalTime(c.hour, c.minute, 59);  // seconds never round a minute up
    enterClockMode();
    EXPECT_EQ(h.screen.digits(), c.digits);
    EXPECT_EQ(h.lit(Item::Im_TimePM), c.pm);
    EXPECT_EQ(h.lit(Item::Im_TimeAM), !c.pm);
    EXPECT_TRUE(h.lit(Item::Im_TimePP));
    // The alarm display also lights the colon and a PM mark, so the missing bell is what tells the
    // time of day from it.
    EXPECT_FALSE(h.lit(Item::Im_Alarm1));
    EXPECT_EQ(h.s.GameMode, game::Mode::Clock);
}

// Hour 0 reads 12 with AM and hour 12 reads 12 with PM; from 13 on, 12 is taken off. A one-digit
// hour leaves slot 1 blank, while minutes keep their zero: 13:07 gives "_107".
INSTANTIATE_TEST_SUITE_P(WorkedExamplesNoonMidnightAndOnePm, ClockFace,
                         ::testing::Values(TimeCase{0, 5, "1205", false}, TimeCase{9, 30, "_930", false},
                                           TimeCase{10, 0, "1000", false}, TimeCase{11, 59, "1159", false},
                                           TimeCase{12, 0, "1200", true}, TimeCase{13, 7, "_107", true},
                                           TimeCase{23, 45, "1145", true}, TimeCase{0, 0, "1200", false},
                                           TimeCase{13, 0, "_100", true}),
                         [](const auto& info) {
                             // Adding 10000 keeps the leading zeros: 9:30 gives 10930, and
                             // dropping the first character leaves "0930", so the test is named
                             // At0930. Each name must be unique within the suite.
                             const auto& c = info.param;
                             return "At" + std::to_string(10000 + c.hour * 100 + c.minute).substr(1);
                         });

TEST_F(ClockTest, ReleaseShowsTheTimeAtOnceThenRenewsItEverySecondFromThatFiring) {
    setLocalTime(9, 30);
    h.click(Item::Puls_Time);
    // Until the first firing the alarm time stays, without its bell.
    EXPECT_EQ(h.screen.dump(), "Im_TimePM Im_TimePP digits=1200");
    h.advance(1);
    EXPECT_EQ(h.screen.digits(), "_930");
    // The first firing came after 1 ms; from then on the period is a full second, counted from
    // that firing.
    EXPECT_EQ(h.d.timers.Timer_Clock.interval(), 1000);

    // A new minute, and then a time-zone change, show at the next firing and not before.
    setLocalTime(9, 31);
    // Stopping 1 ms short of the period and then taking that last step pins the firing to the
    // exact millisecond.
    h.advance(999);
    EXPECT_EQ(h.screen.digits(), "_930");
    h.advance(1);
    EXPECT_EQ(h.screen.digits(), "_931");
    // 21:31 has the same digits as 9:31, so only the AM and PM marks can show whether the change
    // was drawn.
    setLocalTime(21, 31);
    h.advance(999);
    EXPECT_TRUE(h.lit(Item::Im_TimeAM));
    h.advance(1);
    EXPECT_EQ(h.screen.digits(), "_931");
    EXPECT_TRUE(h.lit(Item::Im_TimePM));
    EXPECT_FALSE(h.lit(Item::Im_TimeAM));
}

// The step run on a started device before the press. It must leave the mode at AllLit, which the
// test asserts first.
struct ClearCase {
    const char* name;
    std::function<void(DeviceHarness&)> before;
};
void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.name; }

class AlarmOutsideClockMode : public ClockTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(AlarmOutsideClockMode, PressClearsEverySegmentBeforeShowingTheAlarmTime) {
    GetParam().before(h);
    ASSERT_EQ(h.s.GameMode, game::Mode::AllLit);
    h.press(Item::Puls_Time);
    EXPECT_EQ(h.screen.dump(), kAlarmOnClearScreen);
    // A button that is not lit has its pressed look; the picture returns on release.
    EXPECT_FALSE(h.lit(Item::Puls_Time));
    EXPECT_FALSE(clockRunning());
}

INSTANTIATE_TEST_SUITE_P(
    StartUpAndReset, AlarmOutsideClockMode,
    ::testing::Values(ClearCase{"AfterStartUp", [](DeviceHarness&) {}},
                      ClearCase{"AfterResetDuringAGame",
                                [](DeviceHarness& h) {
                                    // Two seconds of play come before the reset, so the case
                                    // covers a device whose game was under way and not just a
                                    // fresh one.
                                    h.click(Item::Puls_GameA);
                                    h.advance(2000);
                                    h.click(Item::Sh_ACL);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClockTest, AlarmInClockModeReplacesTheTimeWithoutAClearAndStopsTheClock) {
    setLocalTime(9, 30);
    enterClockMode();
    h.screen.show(lcd::Shark(3));  // a witness that a clear would remove
    h.press(Item::Puls_Time);
    // The shark is still there, so nothing was cleared, yet AM has given way to PM: the alarm
    // display puts out the marks it does not use.
    EXPECT_EQ(h.screen.dump(), "Im_TimePM Im_TimePP Im_Shark3 Im_Alarm1 digits=1200");
    EXPECT_FALSE(clockRunning());

    // Held for a long while, the alarm time stays.
    h.advance(5000);
    EXPECT_EQ(h.screen.digits(), "1200");
    h.release(Item::Puls_Time);
    h.advance(1);
    EXPECT_EQ(h.screen.dump(), "Im_TimeAM Im_TimePP Im_Shark3 digits=_930");
}

struct ButtonCase {
    MouseButton button;
    bool pressedLook;
};
// Serves both the failure messages and the test names, so the names it gives must be letters and
// digits only. The "?" is reached only by a value outside the three cases.
std::string buttonName(MouseButton b) {
    switch (b) {
        case MouseButton::Left: return "Left";
        case MouseButton::Right: return "Right";
        case MouseButton::Middle: return "Middle";
    }
    return "?";
}
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << buttonName(c.button); }

class TimeButtonMouse : public ClockTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(TimeButtonMouse, EveryButtonWorksTheClockButOnlyLeftPressesThePicture) {
    const auto [button, pressedLook] = GetParam();
    setLocalTime(13, 7);
    h.press(Item::Puls_Time, button);
    // With the right and middle buttons the picture stays lit, though the alarm time appears all
    // the same.
    EXPECT_EQ(h.lit(Item::Puls_Time), !pressedLook);
    EXPECT_EQ(h.screen.dump(), kAlarmOnClearScreen);
    h.release(Item::Puls_Time, button);
    EXPECT_TRUE(h.lit(Item::Puls_Time));
    h.advance(1);
    EXPECT_EQ(h.screen.digits(), "_107");
    EXPECT_EQ(h.s.GameMode, game::Mode::Clock);
}

INSTANTIATE_TEST_SUITE_P(LeftRightMiddle, TimeButtonMouse,
                         ::testing::Values(ButtonCase{MouseButton::Left, true}, ButtonCase{MouseButton::Right, false},
                                           ButtonCase{MouseButton::Middle, false}),
                         [](const auto& info) { return buttonName(info.param.button); });

// A point in a running game at which the time button is tried. GameRunning must still be true
// there, even where Playing is not.
struct GamePhase {
    const char* name;
    // Brings a started Game A into the phase; false if it could not.
    std::function<bool(DeviceHarness&)> enter;
};
void PrintTo(const GamePhase& c, std::ostream* os) { *os << c.name; }

class TimeDuringGame : public ClockTest, public ::testing::WithParamInterface<GamePhase> {};

TEST_P(TimeDuringGame, TimeButtonChangesOnlyItsLook) {
    h.click(Item::Puls_GameA);
    ASSERT_TRUE(GetParam().enter(h));
    ASSERT_TRUE(h.s.GameRunning);
    // Taken once the phase is reached, and no time passes afterwards, so a difference could come
    // only from the button. The dump leaves out the button's own picture, which is why that is
    // checked apart.
    const std::string scene = h.screen.dump();

    h.press(Item::Puls_Time);
    EXPECT_FALSE(h.lit(Item::Puls_Time));
    EXPECT_EQ(h.screen.dump(), scene);
    h.release(Item::Puls_Time);
    EXPECT_TRUE(h.lit(Item::Puls_Time));
    EXPECT_EQ(h.screen.dump(), scene);
    EXPECT_EQ(h.s.GameMode, game::Mode::GameA);
    EXPECT_FALSE(clockRunning());
}

INSTANTIATE_TEST_SUITE_P(
    PlayMissAndBonus, TimeDuringGame,
    ::testing::Values(
        GamePhase{"InPlay", [](DeviceHarness& h) { return h.s.Playing; }},
        GamePhase{"MissSequence",
                  [](DeviceHarness& h) {
                      // Nobody moves the boats, so a person soon falls into the water.
                      return advanceUntil(h, [&] { return !h.s.Playing; }, 20000);
                  }},
        GamePhase{"BonusPause",
                  [](DeviceHarness& h) {
                      // Sets the score directly instead of playing up to 300. Trasforma_Score then
                      // starts the bonus, seen by Playing going false and Timer_Chance being
                      // enabled.
                      h.s.Score = 300;
                      h.s.LevelPoints = 10;
                      game::Trasforma_Score(h.d, h.s.Score);
                      return !h.s.Playing && h.d.timers.Timer_Chance.enabled();
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClockTest, AfterGameOverSharkAndSmokeCarryOnOverTheClockUntilReset) {
    setLocalTime(23, 45);
    h.click(Item::Puls_GameA);
    // Up to five minutes of virtual time, with nobody moving the boats, for the misses to end the
    // game.
    ASSERT_TRUE(advanceUntil(h, [&] { return !h.s.GameRunning; }, 300000)) << "the game never ended";

    h.press(Item::Puls_Time);
    EXPECT_EQ(h.screen.dump(), kAlarmOnClearScreen);
    h.release(Item::Puls_Time);
    // The press has just cleared the screen, so a shark lit now was drawn afterwards, by animation
    // that outlives the game. The clock's digits stand beside it.
    h.advance(450);
    EXPECT_TRUE(h.lit(lcd::Shark(1)));
    EXPECT_EQ(h.screen.digits(), "1145");
    EXPECT_TRUE(advanceUntil(h, [&] { return anySmoke(); }, 20000)) << "the smoke stopped rising";

    h.click(Item::Sh_ACL);
    enterClockMode();
    // As long as the smoke was given to appear above. The exact dump then proves that after the
    // reset neither shark nor smoke comes back.
    h.advance(20000);
    EXPECT_EQ(h.screen.dump(), "Im_TimePM Im_TimePP digits=1145");
}

}  // namespace
