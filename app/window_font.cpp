// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_font.h"

namespace app {

// Builds a Liberation Sans font sized in pixels, not points, optionally bold.
QFont windowFont(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

}  // namespace app
