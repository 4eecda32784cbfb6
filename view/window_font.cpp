// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/window_font.h"

namespace view {

// Gives a Liberation Sans font of the asked weight, sized in pixels rather than points.
QFont windowFont(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

}  // namespace view
