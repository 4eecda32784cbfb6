// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that must not hold back a window's first appearance waits for it.
#include <functional>

class QWidget;

namespace app {

// Runs `then` once, in the event loop just after the shown `window` was first
// painted on the screen.
void afterFirstShown(QWidget& window, std::function<void()> then);

}  // namespace app
