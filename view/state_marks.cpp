// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/state_marks.h"

#include "art/printing.h"

namespace view {
namespace {

// Prints the paused and muted marks, each in its own model rectangle turned into device pixels. A
// mark whose box misses the area is skipped before the painter is touched; otherwise the painter's
// state is saved and restored around the text.
void printMark(QPainter& painter, const lcd::Rect& model, const QString& text, const QRegion& area,
               const ViewGeometry& geometry) {
    const QRect box = deviceRect(geometry, model);
    if (!area.intersects(box)) return;
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The size of the case's small print ("ACL", "TIME"), in the orange of its titles.
    art::printed(painter, box, text, art::labelFont(8 * geometry.scale), art::kOrange);
    painter.restore();
}

}  // namespace

void paintStateMarks(QPainter& painter, const frontend::StateMarks& marks, const QRegion& area,
                     const ViewGeometry& geometry) {
    // The paused text is its own flag, with empty printing nothing; the muted words are fixed, so
    // they need `muted`.
    if (!marks.paused.empty())
        printMark(painter, frontend::kPausedMark, QString::fromStdString(marks.paused), area, geometry);
    if (marks.muted)
        printMark(painter, frontend::kMutedMark, QString::fromUtf8(frontend::kMutedWords.data(), frontend::kMutedWords.size()),
                  area, geometry);
}

}  // namespace view
