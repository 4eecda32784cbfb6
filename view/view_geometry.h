// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view geometry's arithmetic (frontend/view_geometry.h) in Qt's types,
// for the windows that paint and take mouse input through it.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

#include "frontend/view_geometry.h"

namespace view {

using frontend::ViewGeometry;

inline QRect qRect(const lcd::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

// The model's `width` x `height` as large as fits `area` (logical pixels), centred.
inline ViewGeometry fitted(int width, int height, QSize area, double pixelRatio) {
    return ViewGeometry::fitted(width, height, area.width(), area.height(), pixelRatio);
}
inline QRect deviceRect(const ViewGeometry& view, const lcd::Rect& model) { return qRect(view.deviceRect(model)); }
inline QRect logicalRect(const ViewGeometry& view, const lcd::Rect& model) { return qRect(view.logicalRect(model)); }
// The region of device pixels that logical pixels cover.
QRegion toDevice(const ViewGeometry& view, const QRegion& logical);
// The model point under a logical point (may lie outside the model).
inline QPoint toModel(const ViewGeometry& view, QPointF logical) {
    const auto p = view.toModel(logical.x(), logical.y());
    return QPoint(p.x, p.y);
}

}  // namespace view
