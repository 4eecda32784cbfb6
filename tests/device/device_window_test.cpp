// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/device_fixture.h"

using game::MouseButton;
using lcd::Item;
using testing_support::DeviceHarness;

// Only FormCreate runs here, without the click that opens the case, so this is the state the
// device has before the player does anything.
TEST(FormCreate, LeavesTheClosedCaseWithFlagsSetAndTheHighScoresRead) {
    DeviceHarness h;
    h.store.values["hiscorea"] = 121;
    h.form.FormCreate();
    EXPECT_EQ(h.window.width, lcd::kClosedWidth);
    EXPECT_TRUE(h.store.opened);
    EXPECT_EQ(h.s.HiscoreA, 121);
    // The store was given no "hiscoreb", and a missing value reads as 0.
    EXPECT_EQ(h.s.HiscoreB, 0);
    EXPECT_EQ(h.s.GameMode, game::Mode::AllLit);
    EXPECT_FALSE(h.s.GameRunning || h.s.Playing || h.s.KeyLatch);
    // The first and last log entries fix both ends of the order in which the sound channels are
    // opened.
    EXPECT_EQ(h.audio.log.front(), "open MPlayer_Beep2 ./SOUND/BEEP2.WAV");
    EXPECT_EQ(h.audio.log.back(), "open MPlayer_Miss ./SOUND/MISS.WAV");
}

// BEEP3 lies in the middle of the opening order, so channels after it, the reading of the bests
// and the setting of the mode all have to survive its failure. Exactly one error is reported.
TEST(FormCreate, AMissingSoundIsReportedAndEveryLaterStepStillRuns) {
    DeviceHarness h;
    h.audio.failing["./SOUND/BEEP3.WAV"] = "No such file or directory";
    h.store.values["hiscoreb"] = 7;
    h.form.FormCreate();
    EXPECT_EQ(h.errors.texts, (std::vector<std::string>{"No such file or directory"}));
    EXPECT_TRUE(h.d.sound.MPlayer_Beep4.isOpen()) << "the channels after the failed one still open";
    EXPECT_TRUE(h.d.sound.MPlayer_Miss.isOpen());
    EXPECT_EQ(h.s.HiscoreB, 7);
    EXPECT_EQ(h.s.GameMode, game::Mode::AllLit);
}

TEST(ResetBests, LowersBothBestsInMemoryOnlyWhenTheStoreTookTheReset) {
    DeviceHarness h;
    h.store.values["hiscorea"] = 121;
    h.store.values["hiscoreb"] = 7;
    h.form.FormCreate();
    // With the store refusing, memory must keep 121 and 7; otherwise the device would show bests
    // that differ from those still stored.
    h.store.failReset = true;
    h.form.resetBests();
    EXPECT_EQ(std::make_pair(h.s.HiscoreA, h.s.HiscoreB), std::make_pair(121, 7)) << "the store still holds them";
    h.store.failReset = false;
    h.form.resetBests();
    EXPECT_EQ(std::make_pair(h.s.HiscoreA, h.s.HiscoreB), std::make_pair(0, 0));
    EXPECT_EQ(h.store.values["hiscorea"], 0);
}

TEST(PlayButton, CentresTheOpenedWidthSoTheClosedCaseStandsLeftOfCentre) {
    DeviceHarness h;
    h.form.FormCreate();
    // Until Puls_PlayClick places it, the window stands at negative coordinates.
    EXPECT_EQ(h.window.x, -800);
    EXPECT_EQ(h.window.y, -450);
    h.form.Puls_PlayClick(1920, 1080);
    // The numbers fit an opened width of 766: (1920 - 766) / 2 = 577. The closed case is narrower
    // but gets the same left edge, so opening it does not need a move.
    EXPECT_EQ(h.window.x, 577);
    EXPECT_EQ(h.window.y, 332);
    // Here (765 - 766) / 2 is -0.5, which becomes 0; rounding down would give -1.
    h.form.Puls_PlayClick(765, 415);  // a screen smaller than the device: truncated toward zero
    EXPECT_EQ(h.window.x, 0);
    EXPECT_EQ(h.window.y, 0);
    h.form.Puls_PlayClick(640, 480);
    // (640 - 766) / 2 = -63: the position is not held at the screen's edge, so the device
    // overhangs on both sides.
    EXPECT_EQ(h.window.x, -63);
}

TEST(OpeningTheCase, ShowsTheWholeDeviceWithEverySegmentLitButPm) {
    DeviceHarness h;
    h.start();
    EXPECT_EQ(h.window.width, lcd::kOpenedWidth);
    EXPECT_FALSE(h.lit(Item::Im_Front));
    for (Item i : {Item::Im_Base, Item::Puls_Left, Item::Puls_Right, Item::Puls_GameA, Item::Puls_GameB,
                   Item::Puls_Time, Item::Im_SchermoL, Item::Im_SchermoR, Item::Im_SchermoLTop, Item::Im_SchermoRTop})
        EXPECT_TRUE(h.lit(i)) << lcd::info(i).name;
    // One person segment stands for the figures. The AM mark is lit and PM is not, although the
    // digits read 1200.
    EXPECT_TRUE(h.lit(Item::Im_Man54));
    EXPECT_TRUE(h.lit(Item::Im_TimeAM));
    EXPECT_FALSE(h.lit(Item::Im_TimePM));
    EXPECT_EQ(h.screen.digits(), "1200");
    EXPECT_EQ(h.s.GameMode, game::Mode::AllLit);
}

TEST(OpeningTheCase, OnlyALeftClickOnTheCaseOpensIt) {
    DeviceHarness h;
    h.form.FormCreate();
    h.click(Item::Im_Front, MouseButton::Right);
    h.click(Item::Im_Front, MouseButton::Middle);
    EXPECT_TRUE(h.lit(Item::Im_Front));
    // Pressed on the case, released outside it: no click.
    h.form.mouseDown(100, 100, MouseButton::Left);
    // The closed window does not reach x = 500, so this release is off the case.
    h.form.mouseUp(500, 100, MouseButton::Left, false);
    EXPECT_TRUE(h.lit(Item::Im_Front));
    h.click(Item::Im_Front);
    EXPECT_FALSE(h.lit(Item::Im_Front));
}

TEST(Dragging, TheLeftButtonMovesTheWindowSoThePointUnderTheMouseStaysPut) {
    DeviceHarness h;
    h.start();
    h.window.moveTo(100, 50);
    h.form.mouseDown(400, 10, MouseButton::Left);  // on Im_Base
    EXPECT_EQ(h.form.dragX(), 400);
    EXPECT_EQ(h.form.dragY(), 10);
    h.form.mouseMove(430, 5, true);
    // The window moves by the mouse's distance from the press point: 100 + (430 - 400) = 130 and
    // 50 + (5 - 10) = 45.
    EXPECT_EQ(h.window.x, 130);
    EXPECT_EQ(h.window.y, 45);
    h.form.mouseUp(430, 5, MouseButton::Left, false);
}

TEST(Dragging, UsesThePressedItemsOwnCoordinates) {
    DeviceHarness h;
    h.start();
    h.window.moveTo(0, 0);
    h.form.mouseDown(100, 100, MouseButton::Left);  // Im_SchermoLTop at 83, 80
    EXPECT_EQ(h.form.captured(), Item::Im_SchermoLTop);
    // The press point less the item's corner: 100 - 83 = 17 and 100 - 80 = 20.
    EXPECT_EQ(h.form.dragX(), 17);
    EXPECT_EQ(h.form.dragY(), 20);
    h.form.mouseMove(110, 90, true);
    // The move must be measured from the same corner: 110 - 83 - 17 = 10 and 90 - 80 - 20 = -10.
    // Mixing window and item coordinates would make the window jump by 83 and 80.
    EXPECT_EQ(h.window.x, 10);
    EXPECT_EQ(h.window.y, -10);
}

TEST(Dragging, TheRightButtonRecordsThePointButDoesNotMove) {
    DeviceHarness h;
    h.start();
    h.window.moveTo(100, 50);
    h.form.mouseDown(300, 20, MouseButton::Right);
    EXPECT_EQ(h.form.dragX(), 300);
    EXPECT_EQ(h.form.dragY(), 20);
    h.form.mouseMove(350, 60, false);
    // Had the window followed, it would stand at 150, 90.
    EXPECT_EQ(h.window.x, 100);
    EXPECT_EQ(h.window.y, 50);
}

TEST(Dragging, ADragThatStartsAndEndsOnTheClosedCaseStillOpensIt) {
    DeviceHarness h;
    h.form.FormCreate();
    h.form.Puls_PlayClick(1920, 1080);
    h.form.mouseDown(50, 50, MouseButton::Left);
    // The window follows the mouse, so the client point stays the press point.
    h.form.mouseMove(50, 50, true);
    // The release lies on the case, as the press did, so it counts as a click however far the
    // window travelled.
    h.form.mouseUp(50, 50, MouseButton::Left, false);
    EXPECT_FALSE(h.lit(Item::Im_Front));
}

TEST(HitTest, TheTopmostVisibleItemTakesTheMouseAndHiddenItemsNone) {
    DeviceHarness h;
    h.form.FormCreate();
    EXPECT_EQ(h.form.itemAt(10, 10), Item::Im_Front);
    // No item is returned here, and the same point gives Im_Base once the case is open.
    EXPECT_FALSE(h.form.itemAt(500, 10)) << "outside the closed window";
    h.click(Item::Im_Front);
    EXPECT_EQ(h.form.itemAt(500, 10), Item::Im_Base);
    EXPECT_EQ(h.form.itemAt(460, 290), Item::Puls_GameA);
    EXPECT_EQ(h.form.itemAt(253, 293), Item::Sh_ACL);
    // This is why a press on the game's screen starts a drag instead of landing on a segment.
    EXPECT_EQ(h.form.itemAt(200, 150), Item::Im_SchermoLTop) << "the drag area lies over the segments";
}

TEST(Hints, EachDrawnControlHasItsCursorAndText) {
    EXPECT_EQ(device::hintOf(Item::Puls_Time).text, "Click to view current time (hold to view alarm time)");
    EXPECT_EQ(device::hintOf(Item::Sh_Alarm).cursor, device::Cursor::Help);
    EXPECT_EQ(device::hintOf(Item::Im_Front).cursor, device::Cursor::Hand);
    // The base is where the window is dragged, and it carries no hint text.
    EXPECT_TRUE(device::hintOf(Item::Im_Base).text.empty());
}
