// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screenshot key's work: the device window as it is shown, at its size
// on the screen, saved as a PNG named for the moment.
#include <QDateTime>
#include <QString>

class QWidget;

namespace app {

// Saves `window` (without what lies over it, such as a note) in `folder` as
// "Kestrune <date> <time>.png", never over an earlier file. Returns the line
// that tells where it went, or why it was not saved.
QString saveScreenshot(QWidget& window, const QString& folder, const QDateTime& now);

}  // namespace app
