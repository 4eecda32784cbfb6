// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys the device window keeps for itself, which no binding may take:
// its menu's (F1-F4, Esc), full screen's (F11) and the screenshot's (F12,
// Print). Zooming takes Ctrl with
// +, - or 0, combinations that a binding, one key alone, never names.
#include <Qt>

#include <vector>

namespace app {

inline std::vector<int> windowKeys() {
    return {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_Escape, Qt::Key_F11,
            Qt::Key_F12, Qt::Key_Print};
}

}  // namespace app
