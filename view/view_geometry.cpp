// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/view_geometry.h"

namespace view {

// Converts each rectangle and unites the results, so an empty region stays empty; at ratio 1 both
// pixels coincide.
QRegion toDevice(const ViewGeometry& view, const QRegion& logical) {
    if (view.pixelRatio == 1.0) return logical;
    QRegion device;
    for (const QRect& r : logical) device += qRect(view.toDevice({r.left(), r.top(), r.width(), r.height()}));
    return device;
}

}  // namespace view
