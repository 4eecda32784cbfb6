// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text file shown read-only in a window of our own, for a desktop where no
// program would open it, or a text of the program's own. Closed by Esc or
// its close box.
#include <QPlainTextEdit>
#include <QString>

namespace app {

class TextWindow final : public QPlainTextEdit {
public:
    // The file's text, its name as the title. A file that cannot be read
    // shows why instead.
    explicit TextWindow(const QString& path, QWidget* parent = nullptr);
    // A text of the program's own under its title.
    TextWindow(const QString& title, const QString& text, QWidget* parent = nullptr);
};

}  // namespace app
