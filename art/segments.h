// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each two-colour item of the catalogue shows.
#include "lcd/catalogue.h"
#include "art/ink.h"

namespace art {

// Throws std::out_of_range for an item that is not a two-colour item.
InkDrawing segmentDrawing(lcd::Item item);

}  // namespace art
