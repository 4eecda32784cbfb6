// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A discreet note over the top of a window: short lines of news (a setting
// that was refused, where a screenshot went) for someone who never sees the
// terminal. It goes away by itself after some seconds, or at a click on it,
// and never takes the keyboard or stops the play.
#include <QLabel>
#include <QTimer>

#include "frontend/note_lines.h"

namespace app {

class ScreenNote final : public QLabel {
public:
    static constexpr int kShownForMs = frontend::NoteLines::kShownForMs;
    static constexpr int kMostLines = static_cast<int>(frontend::NoteLines::kMostLines);

    explicit ScreenNote(QWidget& window);

    // Adds a line to the note and shows it, for kShownForMs from now (or
    // from when the window is shown). A line already said in this run is
    // not said again, when `once` is set.
    void say(const QString& line, bool once = true);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dismiss();
    // At the top of the window, centred, no wider than a line is read.
    void place();

    QWidget& window_;
    QTimer timer_{this};
    frontend::NoteLines lines_;
};

}  // namespace app
