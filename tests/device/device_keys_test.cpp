// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's contract with the device: a button key holds its drawn button
// as the left mouse button does, other keys act once per press, and the drawn
// arrows take the mouse as their keys' key-downs and key-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_fixture.h"

using game::MouseButton;
using lcd::Item;
using testing_support::DeviceHarness;

namespace {

// What a test can compare between two devices: the screen, the state, the
// enabled timers and what was asked of the sound.
std::string everything(DeviceHarness& h) {
    std::string out = h.screen.dump() + "\n" + gametest::stateText(h.s) + "\n" + gametest::runningTimers(h.d);
    for (const auto& line : h.audio.log) out += "\n" + line;
    return out;
}

struct ButtonKey {
    int key;
    Item button;
    const char* name;
};

const ButtonKey kButtonKeys[] = {
    {game::kVkGameA, Item::Puls_GameA, "GameA"},
    {game::kVkGameB, Item::Puls_GameB, "GameB"},
    {game::kVkTime, Item::Puls_Time, "Time"},
    {game::kVkReset, Item::Sh_ACL, "Reset"},
};

// Where the device may be when a button key is used: freshly opened, in the
// clock, in a running game.
struct Situation {
    const char* name;
    void (*reach)(DeviceHarness&);
};

const Situation kSituations[] = {
    {"opened", [](DeviceHarness&) {}},
    {"clock", [](DeviceHarness& h) { h.click(Item::Puls_Time); }},
    {"in a game", [](DeviceHarness& h) {
         h.click(Item::Puls_GameB);
         h.advance(500);
     }},
};

}  // namespace

TEST(ButtonKeys, HoldingTheKeyIsHoldingTheButtonWithTheLeftMouseButtonRepeatsIgnored) {
    for (const auto& b : kButtonKeys) {
        for (const auto& at : kSituations) {
            SCOPED_TRACE(std::string(b.name) + " " + at.name);
            DeviceHarness byMouse, byKey;
            for (DeviceHarness* h : {&byMouse, &byKey}) {
                h->start();
                at.reach(*h);
                h->audio.clear();
            }
            byMouse.press(b.button);
            byKey.keyDown(b.key);
            EXPECT_EQ(everything(byKey), everything(byMouse));
            if (b.button != Item::Sh_ACL) {
                EXPECT_FALSE(byKey.lit(b.button)) << "the pressed look";
            }
            // Held on: the key repeats, the mouse just stays down.
            byMouse.advance(1500);
            for (int i = 0; i < 30; ++i) {
                byKey.advance(50);
                byKey.keyDown(b.key);
            }
            EXPECT_EQ(everything(byKey), everything(byMouse));
            byMouse.release(b.button);
            byKey.keyUp(b.key);
            EXPECT_EQ(everything(byKey), everything(byMouse));
            byMouse.advance(2000);
            byKey.advance(2000);
            EXPECT_EQ(everything(byKey), everything(byMouse));
        }
    }
}

TEST(ButtonKeys, AGameKeyHeldShowsTheBestAndReleasedStartsTheGame) {
    DeviceHarness h;
    h.store.values["hiscorea"] = 121;
    h.start();
    h.keyDown(game::kVkGameA);
    EXPECT_EQ(h.screen.dump(), "Im_GameA digits=_121");
    h.keyUp(game::kVkGameA);
    EXPECT_TRUE(h.s.GameRunning);
    EXPECT_EQ(h.s.GameMode, game::Mode::GameA);
    EXPECT_TRUE(h.lit(Item::Puls_GameA));
}

TEST(ButtonKeys, WorkOnlyOnTheOpenedDeviceWhereReturnOpensTheCase) {
    DeviceHarness h;
    h.form.FormCreate();
    const std::string closed = everything(h);
    h.keyDown(game::kVkGameA);  // held from the closed case on
    h.keyDown(game::kVkReset);
    h.keyUp(game::kVkReset);
    EXPECT_EQ(everything(h), closed);
    h.keyDown(game::kVkReturn);
    EXPECT_FALSE(h.lit(Item::Im_Front));
    EXPECT_EQ(h.window.width, lcd::kOpenedWidth);
    h.keyUp(game::kVkReturn);
    h.keyUp(game::kVkGameA);  // its press never reached the button
    EXPECT_FALSE(h.s.GameRunning);
    EXPECT_EQ(h.s.GameMode, game::Mode::AllLit);
}

TEST(ButtonKeys, AButtonTheMouseHoldsIsNotPressedAgainByItsKey) {
    DeviceHarness h;
    h.start();
    h.press(Item::Puls_GameB);
    h.keyDown(game::kVkGameB);
    h.keyUp(game::kVkGameB);
    EXPECT_FALSE(h.s.GameRunning) << "the key's release must not start the game under the mouse";
    h.release(Item::Puls_GameB);
    EXPECT_TRUE(h.s.GameRunning);
}

TEST(ButtonKeys, AnyReleaseStillFreesTheArrowLatch) {
    gametest::Game g(Item::Puls_GameB);
    g.keyDown(game::kVkLeft);
    g.keyDown(game::kVkTime);
    g.keyUp(game::kVkTime);
    g.keyDown(game::kVkLeft);  // the next repeat moves again
    EXPECT_EQ(g.s.BoatPosL, 2);
}

TEST(DrawnArrows, ALeftPressIsTheArrowKeysKeyDownAndTheReleaseItsKeyUp) {
    gametest::Game g(Item::Puls_GameB);  // the boat at 4
    g.press(Item::Puls_Left);
    EXPECT_EQ(g.s.BoatPosL, 3);
    EXPECT_FALSE(g.lit(Item::Puls_Left)) << "the pressed look";
    EXPECT_TRUE(g.s.KeyLatch);
    g.release(Item::Puls_Left);
    EXPECT_TRUE(g.lit(Item::Puls_Left));
    EXPECT_FALSE(g.s.KeyLatch);
    g.click(Item::Puls_Right);
    g.click(Item::Puls_Right);
    EXPECT_EQ(g.s.BoatPosL, 5);
    EXPECT_TRUE(g.lit(Item::Puls_Right));
}

TEST(DrawnArrows, OtherMouseButtonsDoNothing) {
    gametest::Game g(Item::Puls_GameB);
    const std::string before = everything(g);
    for (MouseButton b : {MouseButton::Right, MouseButton::Middle}) {
        g.press(Item::Puls_Left, b);
        EXPECT_EQ(everything(g), before);
        g.release(Item::Puls_Left, b);
    }
}

TEST(DrawnArrows, AHeldArrowKeyLatchesTheClickToo) {
    gametest::Game g(Item::Puls_GameB);
    g.keyDown(game::kVkRight);
    g.click(Item::Puls_Left);  // its release frees the latch: no move, as with a second key
    EXPECT_EQ(g.s.BoatPosL, 5);
    g.keyDown(game::kVkRight);
    EXPECT_EQ(g.s.BoatPosL, 6);
}
