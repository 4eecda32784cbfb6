// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The author window: a framed photograph and five captions with their values.
// It is made once; closing it only hides it, and About shows the same window.
#include <QWidget>

namespace app {

class AboutForm final : public QWidget {
public:
    // With a parent window, it is that window's transient: no taskbar entry of its own.
    explicit AboutForm(const QPixmap& photo, QWidget* parent = nullptr);
};

}  // namespace app
