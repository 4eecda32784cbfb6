// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/printing.h"

namespace art {

// Builds the lettering font and prints text twice, a faint white copy slightly lower and then the
// coloured text over it, which leaves a light lower edge.
QFont labelFont(double pixels, bool bold) {
    QFont f("Liberation Sans");
    // The size drops its fraction: 7.5 gives 7.
    f.setPixelSize(static_cast<int>(pixels));
    f.setBold(bold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, pixels * 0.08);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void printed(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& colour, int align) {
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 90));
    p.drawText(box.translated(0, 0.8), align, text);
    p.setPen(colour);
    p.drawText(box, align, text);
}

}  // namespace art
