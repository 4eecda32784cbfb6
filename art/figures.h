// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of the game scene, each fitted into a segment's rectangle.
// Every figure of one kind shares its drawing; only the rectangle, the pose
// and the facing change, so the left and right screens match.
#include <QPainter>
#include <QRectF>
#include <array>

#include "art/pixel_grid.h"
#include "lcd/catalogue.h"

namespace art {

enum class Facing { Left, Right };

// A jumper from the burning ship; row 1 has just leapt, row 4 is about to land.
void fallingPerson(QPainter& p, const QRectF& r, int row, Facing leap);
// A rescued passenger sitting in a boat, seen from the waist up; the seat
// number picks the pose so a full boat is a varied crew.
void seatedPassenger(QPainter& p, const QRectF& r, int seat);
void boatHull(QPainter& p, const QRectF& r);
// The whole shark, surfaced at the left shore, jaws toward the open sea.
void wholeShark(QPainter& p, const QRectF& r);
void sharkFin(QPainter& p, const QRectF& r);
// A person fallen into the water, waving for help among the waves.
void personInWater(QPainter& p, const QRectF& r);
// Puff i (1 at the ship .. 5 highest) of a smoke column drifting toward
// `drift`; the column holds the rectangles of all five puffs, 1 first.
void smokePuff(QPainter& p, const std::array<QRectF, 5>& column, int i, Facing drift);
// A rescued person walking up the shore path, step 1 by the boat; `away` is
// the direction off the screen.
void shoreWalker(QPainter& p, const QRectF& r, int step, Facing away);
// The shore hand who hauls the boats in by a rope toward `sea`.
void puller(QPainter& p, const QRectF& r, bool up, Facing sea);
void missIcon(QPainter& p, const QRectF& r);
void bell(QPainter& p, const QRectF& r);
// The bell's ringing strokes on either side of `bellArea`.
void ringing(QPainter& p, const QRectF& r, const QRectF& bellArea);
// A seven-segment digit glyph in the item rectangle `r`, its bars on whole
// device pixels and all one thickness.
void digitGlyph(QPainter& p, const PixelGrid& grid, const lcd::Rect& r, int digit);
// The clock's colon in the item rectangle `r`: two dots as thick as the digits' bars.
void clockColon(QPainter& p, const PixelGrid& grid, const lcd::Rect& r);

}  // namespace art
