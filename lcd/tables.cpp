// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/tables.h"

#include <array>
#include <cassert>

namespace lcd {
namespace {

// Maps the game's numbering of columns, seats, steps and positions onto screen items. Each
// function shifts its index by the start of its range through at() and reads one constant table,
// so a table's length must equal the size of its range. The tables have no changing state, and the
// functions may be called in any order.
constexpr std::array<Item, 10> kNum{Item::Im_Num0, Item::Im_Num1, Item::Im_Num2, Item::Im_Num3, Item::Im_Num4, Item::Im_Num5, Item::Im_Num6, Item::Im_Num7, Item::Im_Num8, Item::Im_Num9};
constexpr std::array<Item, 4> kNumPos{Item::Im_NumPos1, Item::Im_NumPos2, Item::Im_NumPos3, Item::Im_NumPos4};
constexpr std::array<std::array<Item, 5>, 2> kSmoke{{{Item::Im_SmokeL1, Item::Im_SmokeL2, Item::Im_SmokeL3, Item::Im_SmokeL4, Item::Im_SmokeL5}, {Item::Im_SmokeR1, Item::Im_SmokeR2, Item::Im_SmokeR3, Item::Im_SmokeR4, Item::Im_SmokeR5}}};
// Outer index is the column, inner the row: Man(3, 2) reads kMan[1][1], which is Im_Man32.
constexpr std::array<std::array<Item, 4>, 4> kMan{{{Item::Im_Man21, Item::Im_Man22, Item::Im_Man23, Item::Im_Man24}, {Item::Im_Man31, Item::Im_Man32, Item::Im_Man33, Item::Im_Man34}, {Item::Im_Man41, Item::Im_Man42, Item::Im_Man43, Item::Im_Man44}, {Item::Im_Man51, Item::Im_Man52, Item::Im_Man53, Item::Im_Man54}}};
// Ordered by seat number, not drawing order: the catalogue has Im_Boat6M2 before Im_Boat6M1, but
// seat 1 must come first here.
constexpr std::array<std::array<Item, 4>, 6> kBoatMan{{{Item::Im_Boat1M1, Item::Im_Boat1M2, Item::Im_Boat1M3, Item::Im_Boat1M4}, {Item::Im_Boat2M1, Item::Im_Boat2M2, Item::Im_Boat2M3, Item::Im_Boat2M4}, {Item::Im_Boat3M1, Item::Im_Boat3M2, Item::Im_Boat3M3, Item::Im_Boat3M4}, {Item::Im_Boat4M1, Item::Im_Boat4M2, Item::Im_Boat4M3, Item::Im_Boat4M4}, {Item::Im_Boat5M1, Item::Im_Boat5M2, Item::Im_Boat5M3, Item::Im_Boat5M4}, {Item::Im_Boat6M1, Item::Im_Boat6M2, Item::Im_Boat6M3, Item::Im_Boat6M4}}};
constexpr std::array<std::array<Item, 3>, 2> kSafe{{{Item::Im_SafeL1, Item::Im_SafeL2, Item::Im_SafeL3}, {Item::Im_SafeR1, Item::Im_SafeR2, Item::Im_SafeR3}}};
constexpr std::array<Item, 6> kBoat{Item::Im_Boat1, Item::Im_Boat2, Item::Im_Boat3, Item::Im_Boat4, Item::Im_Boat5, Item::Im_Boat6};
constexpr std::array<Item, 6> kShark{Item::Im_Shark1, Item::Im_Shark2, Item::Im_Shark3, Item::Im_Shark4, Item::Im_Shark5, Item::Im_Shark6};
// Starts at place 2, so Sinker(2) reads entry 0 and Sinker(6) entry 4; there is no entry for the
// left shore.
constexpr std::array<Item, 5> kSinker{Item::Im_Sinker2, Item::Im_Sinker3, Item::Im_Sinker4, Item::Im_Sinker5, Item::Im_Sinker6};

// Turns a range index into an array offset: position 6 in 1..6 gives 5. Subtracting before the
// cast keeps the arithmetic signed.
constexpr std::size_t at(int i, IndexRange range) {
    assert(range.contains(i) && "segment table index out of range");
    return static_cast<std::size_t>(i - range.first);
}

}  // namespace

Item Num(int d) { return kNum[at(d, kDigits)]; }
Item NumPos(int p) { return kNumPos[at(p, kDigitSlots)]; }
// The side is used directly as the outer index, which depends on Side::L being 0 and Side::R being
// 1.
Item Smoke(Side s, int i) { return kSmoke[static_cast<std::size_t>(s)][at(i, kSmokeHeights)]; }
Item Man(int c, int r) { return kMan[at(c, kColumns)][at(r, kRows)]; }
Item BoatMan(int b, int m) { return kBoatMan[at(b, kPositions)][at(m, kSeats)]; }
Item Safe(Side s, int i) { return kSafe[static_cast<std::size_t>(s)][at(i, kPathSteps)]; }
Item Boat(int b) { return kBoat[at(b, kPositions)]; }
Item Shark(int p) { return kShark[at(p, kPositions)]; }
Item Sinker(int c) { return kSinker[at(c, kSinkerPlaces)]; }

}  // namespace lcd
