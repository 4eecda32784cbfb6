// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state marks (frontend/state_marks.h) printed on the case at the view's
// scale, so they are as sharp as the case at any zoom.
#include <QPainter>
#include <QRegion>

#include "frontend/state_marks.h"
#include "view/view_geometry.h"

namespace view {

// Prints the marks that meet `area` (device pixels), over what is painted there.
void paintStateMarks(QPainter& painter, const frontend::StateMarks& marks, const QRegion& area,
                     const ViewGeometry& geometry);

}  // namespace view
