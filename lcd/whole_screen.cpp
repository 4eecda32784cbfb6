// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/whole_screen.h"

#include <cassert>
#include <functional>

#include "lcd/tables.h"

namespace lcd {
namespace {

// The segments of the game scene, in the order the whole-screen operations
// walk them. Lighting and clearing visit exactly the same list.
void forEachSceneSegment(const std::function<void(Item)>& f) {
    for (int i : kSmokeHeights) f(Smoke(Side::L, i));
    for (int i : kPathSteps) f(Safe(Side::L, i));
    f(Item::Im_LPullerUp);
    f(Item::Im_LPullerDown);
    f(Item::Im_GameA);
    for (int m : kSeats) f(BoatMan(kLeftShore, m));
    f(Boat(kLeftShore));
    f(Shark(kLeftShore));
    // Columns cover only 2 to 5, so the shore boats at 1 and 6 are visited outside this loop.
    for (int c : kColumns) {
        for (int r : kRows) f(Man(c, r));
        for (int m : kSeats) f(BoatMan(c, m));
        f(Boat(c));
        f(Shark(c));
        f(Sinker(c));
    }
    for (int i : kSmokeHeights) f(Smoke(Side::R, i));
    for (int m : kSeats) f(BoatMan(kRightShore, m));
    f(Boat(kRightShore));
    f(Shark(kRightShore));
    // The left shore has no such call because kSinkerPlaces starts at 2; Sinker(1) would fail the
    // range assertion.
    f(Sinker(kRightShore));
    for (Item i : {Item::Im_Miss3, Item::Im_Miss2, Item::Im_Miss1, Item::Im_Alarm1, Item::Im_Alarm2}) f(i);
    for (int i : kPathSteps) f(Safe(Side::R, i));
    f(Item::Im_RPullerUp);
    f(Item::Im_RPullerDown);
    f(Item::Im_GameB);
}

}  // namespace

void Riempi_Schermo(Screen& screen) {
    for (int p : kDigitSlots) screen.show(NumPos(p));
    screen.show(Item::Im_TimeAM);
    // Hidden explicitly, since the scene walk below does not include the time marks and a lit PM
    // would otherwise stay beside AM.
    screen.hide(Item::Im_TimePM);
    screen.show(Item::Im_TimePP);
    screen.setSlotGlyph(1, 1);
    screen.setSlotGlyph(2, 2);
    screen.setSlotGlyph(3, 0);
    screen.setSlotGlyph(4, 0);
    forEachSceneSegment([&](Item i) { screen.show(i); });
}

void Pulisci_Schermo(Screen& screen) {
    screen.hide(Item::Im_TimeAM);
    screen.hide(Item::Im_TimePM);
    screen.hide(Item::Im_TimePP);
    // Only the glyphs go; the NumPos flags are untouched, so later setSlotGlyph() calls show at
    // once.
    for (int p : kDigitSlots) screen.setSlotGlyph(p, std::nullopt);
    forEachSceneSegment([&](Item i) { screen.hide(i); });
}

void renderNumber(Screen& screen, int value) {
    // Slot 2 takes value / 100 as a single digit; 1000 would give 10, which has no glyph.
    assert(value <= 999);
    if (value < 0) {
        // No glyph exists for a sign; a negative number shows as blank slots.
        for (int p : kDigitSlots) screen.setSlotGlyph(p, std::nullopt);
        return;
    }
    screen.setSlotGlyph(1, std::nullopt);
    screen.setSlotGlyph(2, value >= 100 ? std::optional<int>(value / 100) : std::nullopt);
    // The test is on the whole value, not the tens digit, so 205 keeps its middle zero while 7
    // leaves this slot blank.
    screen.setSlotGlyph(3, value >= 10 ? std::optional<int>((value / 10) % 10) : std::nullopt);
    // Set without a condition, so 0 shows as a single "0".
    screen.setSlotGlyph(4, value % 10);
}

Screen openedCase() {
    Screen s;
    s.hide(Item::Im_Front);
    for (Item i : {Item::Im_Base, Item::Puls_Left, Item::Puls_GameA, Item::Puls_GameB, Item::Puls_Time,
                   Item::Puls_Right, Item::Im_SchermoL, Item::Im_SchermoR, Item::Im_SchermoLTop, Item::Im_SchermoRTop}) {
        s.show(i);
    }
    // Neither Pulisci_Schermo() nor renderNumber() shows a hidden slot, so the slots must be made
    // visible here or digits would never appear.
    for (int p : kDigitSlots) s.show(NumPos(p));
    Pulisci_Schermo(s);
    return s;
}

Screen everySegmentLit() {
    Screen s = openedCase();
    // Needs the opened case first, because lighting the segments does not touch the front, base or
    // buttons.
    Riempi_Schermo(s);
    return s;
}

}  // namespace lcd
