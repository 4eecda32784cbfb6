#pragma once
// The tables through which the game addresses the segments. Each index runs
// exactly over its stated range; any other index is a programming error.
#include "lcd/catalogue.h"

namespace lcd {

enum class Side { L = 0, R = 1 };

Item Num(int d);              // d = 0..9: the glyph of digit d
Item NumPos(int p);           // p = 1..4: digit slot, 1 leftmost
Item Smoke(Side s, int i);    // i = 1..5: puff height, 1 at the ship
Item Man(int c, int r);       // c = 2..5 column, r = 1..4 row, 1 at the top
Item BoatMan(int b, int m);   // b = 1..6 position, m = 1..4 seat, 1 leftmost
Item Safe(Side s, int i);     // i = 1..3: step on the shore path, 1 next to the boat
Item Boat(int b);             // b = 1..6: hull
Item Shark(int p);            // p = 1..6
Item Sinker(int c);           // c = 2..6: person in the water

}  // namespace lcd
