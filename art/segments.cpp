// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/segments.h"

#include <map>
#include <stdexcept>
#include <string>

#include "lcd/tables.h"
#include "art/figures.h"
#include "art/item_rect.h"
#include "art/pixel_font.h"

namespace art {
namespace {

using lcd::Item;

// Left-screen figures face or move left, right-screen ones right: everything
// flees outward from the ship in the middle.
Facing outward(lcd::Side side) { return side == lcd::Side::L ? Facing::Left : Facing::Right; }

// The label is centred across the item's rectangle and dy moves it down from the top. Halving
// drops the remainder: a 16-wide label in a width of 21 gets 5 / 2 = 2 on the left and 3 on the
// right. The label is captured by value because the drawing runs long after this call has
// returned.
InkDrawing text(Item item, std::string label, FontHeight height, int dy = 0) {
    return [item, label, height, dy](QPainter& p, const PixelGrid& grid) {
        const lcd::Rect& r = lcd::info(item).rect;
        drawPixelText(p, grid, r.left + (r.width - pixelTextWidth(label, height)) / 2, r.top + dy, label, height);
    };
}

// Runs once, for segmentDrawing. An item given no entry here makes that function throw, so a new
// two-colour item needs its line below. The closures copy the loop variables, which are gone by
// the time a drawing is run.
std::map<Item, InkDrawing> buildDrawings() {
    std::map<Item, InkDrawing> d;
    for (int digit = 0; digit <= 9; ++digit) {
        const Item item = lcd::Num(digit);
        d[item] = [item, digit](QPainter& p, const PixelGrid& grid) { digitGlyph(p, grid, lcd::info(item).rect, digit); };
    }
    // The slots' own pictures are replaced at run time before they are ever seen.
    for (int slot = 1; slot <= 4; ++slot) d[lcd::NumPos(slot)] = [](QPainter&, const PixelGrid&) {};
    for (lcd::Side side : {lcd::Side::L, lcd::Side::R}) {
        // Each puff is given the rectangles of its whole column. The array must be full before the
        // next loop, since each closure copies it when made. Puffs count from 1 and the array from
        // 0, so puff 5 has index 4.
        std::array<QRectF, 5> column;
        for (int i = 1; i <= 5; ++i) column[static_cast<std::size_t>(i - 1)] = rectOf(lcd::Smoke(side, i));
        for (int i = 1; i <= 5; ++i) {
            d[lcd::Smoke(side, i)] = [column, i, side](QPainter& p, const PixelGrid&) { smokePuff(p, column, i, outward(side)); };
        }
        for (int step = 1; step <= 3; ++step) {
            const Item item = lcd::Safe(side, step);
            d[item] = [item, step, side](QPainter& p, const PixelGrid&) { shoreWalker(p, rectOf(item), step, outward(side)); };
        }
    }
    for (int column = 2; column <= 5; ++column) {
        // Columns 2 and 3 belong to the left screen, 4 and 5 to the right, which decides the way
        // the person faces.
        const lcd::Side side = column <= 3 ? lcd::Side::L : lcd::Side::R;
        for (int row = 1; row <= 4; ++row) {
            const Item item = lcd::Man(column, row);
            d[item] = [item, row, side](QPainter& p, const PixelGrid&) { fallingPerson(p, rectOf(item), row, outward(side)); };
        }
    }
    for (int position = 1; position <= 6; ++position) {
        for (int seat = 1; seat <= 4; ++seat) {
            const Item item = lcd::BoatMan(position, seat);
            d[item] = [item, seat](QPainter& p, const PixelGrid&) { seatedPassenger(p, rectOf(item), seat); };
        }
        const Item hull = lcd::Boat(position);
        d[hull] = [hull](QPainter& p, const PixelGrid&) { boatHull(p, rectOf(hull)); };
        const Item shark = lcd::Shark(position);
        // Position 1 alone shows the whole shark, and it gets no sinker entry; positions 2 to 6
        // get a fin and a person in the water.
        if (position == 1) {
            d[shark] = [shark](QPainter& p, const PixelGrid&) { wholeShark(p, rectOf(shark)); };
        } else {
            d[shark] = [shark](QPainter& p, const PixelGrid&) { sharkFin(p, rectOf(shark)); };
            const Item sinker = lcd::Sinker(position);
            d[sinker] = [sinker](QPainter& p, const PixelGrid&) { personInWater(p, rectOf(sinker)); };
        }
    }
    d[Item::Im_TimeAM] = text(Item::Im_TimeAM, "AM", FontHeight::Six, 1);
    d[Item::Im_TimePM] = text(Item::Im_TimePM, "PM", FontHeight::Six);
    d[Item::Im_TimePP] = [](QPainter& p, const PixelGrid& grid) { clockColon(p, grid, lcd::info(Item::Im_TimePP).rect); };
    d[Item::Im_GameA] = text(Item::Im_GameA, "GAME A", FontHeight::Seven);
    d[Item::Im_GameB] = text(Item::Im_GameB, "GAME B", FontHeight::Seven);
    for (Item miss : {Item::Im_Miss3, Item::Im_Miss2}) {
        d[miss] = [miss](QPainter& p, const PixelGrid&) { missIcon(p, rectOf(miss)); };
    }
    // The first miss also prints the word under the row of icons; its own icon
    // sits right of the second one, which it overlaps.
    d[Item::Im_Miss1] = [](QPainter& p, const PixelGrid& grid) {
        // The gap between the third and second icons is repeated to the right of the second, less
        // 2. If Im_Miss3 ended at 20 and Im_Miss2 ran from 24 to 34, this icon would start at 34 +
        // 4 - 2 = 36. Its size is the second's; only its top comes from its own rectangle.
        const QRectF r = rectOf(Item::Im_Miss1);
        const QRectF second = rectOf(Item::Im_Miss2);
        const double gap = second.left() - rectOf(Item::Im_Miss3).right();
        missIcon(p, QRectF(second.right() + gap - 2.0, r.top(), second.width(), second.height()));
        drawPixelText(p, grid, static_cast<int>(r.left()) + 4, static_cast<int>(r.bottom()) - 7, "MISS", FontHeight::Seven);
    };
    d[Item::Im_Alarm1] = [](QPainter& p, const PixelGrid&) { bell(p, rectOf(Item::Im_Alarm1)); };
    // Takes the bell's rectangle as well as its own, so moving Im_Alarm1 affects this drawing too.
    d[Item::Im_Alarm2] = [](QPainter& p, const PixelGrid&) { ringing(p, rectOf(Item::Im_Alarm2), rectOf(Item::Im_Alarm1)); };
    // The pullers face inward, against the rule of outward(): left ones look right and right ones
    // left.
    d[Item::Im_LPullerUp] = [](QPainter& p, const PixelGrid&) { puller(p, rectOf(Item::Im_LPullerUp), true, Facing::Right); };
    d[Item::Im_LPullerDown] = [](QPainter& p, const PixelGrid&) { puller(p, rectOf(Item::Im_LPullerDown), false, Facing::Right); };
    d[Item::Im_RPullerUp] = [](QPainter& p, const PixelGrid&) { puller(p, rectOf(Item::Im_RPullerUp), true, Facing::Left); };
    d[Item::Im_RPullerDown] = [](QPainter& p, const PixelGrid&) { puller(p, rectOf(Item::Im_RPullerDown), false, Facing::Left); };
    return d;
}

}  // namespace

// The map is built on the first call and only read afterwards; the language makes that first
// building happen once even if several threads arrive together.
InkDrawing segmentDrawing(Item item) {
    static const std::map<Item, InkDrawing> drawings = buildDrawings();
    const auto found = drawings.find(item);
    // The four number slots do not end up here: they have entries, though empty ones.
    if (found == drawings.end()) throw std::out_of_range("no drawing for " + std::string(lcd::info(item).name));
    return found->second;
}

}  // namespace art
