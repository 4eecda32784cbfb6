// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks printed on the case while a state of the program holds: the
// pause under the left screen, the mute under the speaker. Never on the LCD,
// which shows only the game. Drawn over the case at the view's scale, so
// they are as sharp as the case at any zoom.
#include <QPainter>
#include <QRegion>
#include <QString>

#include "lcd/catalogue.h"
#include "view/view_geometry.h"

namespace view {

struct StateMarks {
    QString paused;  // the pause mark's words; empty while play goes on
    bool muted = false;
    bool operator==(const StateMarks&) const = default;
};

// Where each mark lies, in the model's units.
inline constexpr lcd::Rect kPausedMark{70, 240, 252, 14};
// Low enough to stay clear of the closed cover's printed name too.
inline constexpr lcd::Rect kMutedMark{120, 368, 80, 12};

// Prints the marks that meet `area` (device pixels), over what is painted there.
void paintStateMarks(QPainter& painter, const StateMarks& marks, const QRegion& area, const ViewGeometry& geometry);

}  // namespace view
