// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is printed on the case: its inks and its lettering, for the case's
// own pictures and for the marks the window prints on it while a state holds.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace art {

inline const QColor kNavy(0x22, 0x36, 0x4c);
inline const QColor kOrange(0xd4, 0x62, 0x2f);
inline const QColor kInk(0x2a, 0x26, 0x2a);

// The case's letters, `pixels` high in the painter's units.
QFont labelFont(double pixels, bool bold = true);

// Printed text with the slight emboss that ink on brushed metal catches.
void printed(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
             int align = Qt::AlignCenter);

}  // namespace art
