// SPDX-License-Identifier: GPL-3.0-or-later
#include "manual/scenes.h"

#include "lcd/tables.h"
#include "lcd/whole_screen.h"

namespace manual {
namespace {

using lcd::Item;
using lcd::Side;

using lcd::openedCase;

}  // namespace

// Each scene starts from the opened case and lights chosen segments, so the pictures are fixed and
// need no running game or clock. What is lit has to agree with the captions in
// manual/manual_text.cpp: here three BoatMan items, four Man items and one miss mark.
lcd::Screen gameAInPlay() {
    lcd::Screen s = openedCase();
    s.show(Item::Im_GameA);
    lcd::renderNumber(s, 37);
    s.show(Item::Im_Miss1);
    s.show(Item::Im_LPullerDown);
    s.show(Item::Im_RPullerDown);
    s.show(lcd::Smoke(Side::L, 2));
    s.show(lcd::Smoke(Side::R, 4));
    for (Item i : {lcd::Boat(2), lcd::BoatMan(2, 1), lcd::BoatMan(2, 3), lcd::Boat(5), lcd::BoatMan(5, 2)}) s.show(i);
    for (Item i : {lcd::Man(2, 3), lcd::Man(3, 1), lcd::Man(4, 2), lcd::Man(5, 4)}) s.show(i);
    s.show(lcd::Shark(3));
    return s;
}

lcd::Screen unloadingAtRightShore() {
    lcd::Screen s = openedCase();
    s.show(Item::Im_GameB);
    lcd::renderNumber(s, 112);
    s.show(Item::Im_LPullerDown);
    s.show(Item::Im_RPullerUp);
    s.show(lcd::Smoke(Side::L, 4));
    s.show(lcd::Smoke(Side::R, 1));
    // The two BoatMan items are the passengers still waiting and the Safe item is the one on the
    // shore path, as the caption tells.
    for (Item i : {lcd::Boat(6), lcd::BoatMan(6, 3), lcd::BoatMan(6, 4), lcd::Safe(Side::R, 2)}) s.show(i);
    for (Item i : {lcd::Man(2, 4), lcd::Man(4, 1), lcd::Man(5, 2)}) s.show(i);
    s.show(lcd::Shark(1));
    return s;
}

lcd::Screen clockAtTwentyFivePastTen() {
    lcd::Screen s = openedCase();
    const int digits[] = {1, 0, 2, 5};
    // Slots count from 1 and the array from 0: slot 1 gets 1, slot 4 gets 5.
    for (int p = 1; p <= 4; ++p) s.setSlotGlyph(p, digits[p - 1]);
    s.show(Item::Im_TimeAM);
    s.show(Item::Im_TimePP);
    return s;
}

}  // namespace manual
