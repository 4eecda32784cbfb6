// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The companion windows were laid out in Arial at sizes in pixels; Liberation
// Sans has the same metrics, so the texts fit their places.
#include <QFont>

namespace view {

QFont windowFont(int pixelSize, bool bold);

}  // namespace view
