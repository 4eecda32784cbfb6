// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables through which the game addresses the segments. Each index runs
// exactly over its stated range; any other index is a programming error.
#include "lcd/catalogue.h"

namespace lcd {

enum class Side { L = 0, R = 1 };

// A table's indexes, first to last, both included: `for (int c : kColumns)`.
struct IndexRange {
    int first;
    int last;

    struct Iterator {
        int i;
        constexpr int operator*() const { return i; }
        constexpr Iterator& operator++() {
            ++i;
            return *this;
        }
        constexpr bool operator!=(const Iterator& other) const { return i != other.i; }
    };
    constexpr Iterator begin() const { return {first}; }
    constexpr Iterator end() const { return {last + 1}; }
    constexpr bool contains(int i) const { return i >= first && i <= last; }
    constexpr int size() const { return last - first + 1; }
};

inline constexpr IndexRange kDigits{0, 9};
inline constexpr IndexRange kDigitSlots{1, 4};    // 1 leftmost
inline constexpr IndexRange kSmokeHeights{1, 5};  // 1 at the ship
inline constexpr IndexRange kColumns{2, 5};       // the falling columns, above positions 2..5
inline constexpr IndexRange kRows{1, 4};          // 1 at the top
inline constexpr IndexRange kPositions{1, 6};     // boat and shark positions, shore to shore
inline constexpr IndexRange kSeats{1, 4};         // 1 leftmost
inline constexpr IndexRange kPathSteps{1, 3};     // 1 next to the boat
inline constexpr IndexRange kSinkerPlaces{2, 6};  // under a column, or at the right shore after a chase

inline constexpr int kTopRow = kRows.first;
inline constexpr int kLowestRow = kRows.last;
inline constexpr int kLeftShore = kPositions.first;
inline constexpr int kRightShore = kPositions.last;

Item Num(int d);              // d in kDigits: the glyph of digit d
Item NumPos(int p);           // p in kDigitSlots
Item Smoke(Side s, int i);    // i in kSmokeHeights
Item Man(int c, int r);       // c in kColumns, r in kRows
Item BoatMan(int b, int m);   // b in kPositions, m in kSeats
Item Safe(Side s, int i);     // i in kPathSteps: a step on the shore path
Item Boat(int b);             // b in kPositions: hull
Item Shark(int p);            // p in kPositions
Item Sinker(int c);           // c in kSinkerPlaces: person in the water

}  // namespace lcd
