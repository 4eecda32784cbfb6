// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device window's remembered place, for every shell that places its
// windows: kept in the settings file where a move by the user left it, and
// taken at the next start only where the screens still let the user reach
// it; pulled wholly onto a screen's free area then. Each shell passes its
// screens and window in one unit of its own (logical or screen pixels).
#include <optional>
#include <span>

#include "frontend/settings_file.h"
#include "lcd/catalogue.h"

namespace frontend {

// Where the window opens, given `opened`, the opened device's window at the
// remembered top-left: moved the least that puts it wholly on its screen.
// None where it lies out of the user's reach (a monitor unplugged, a smaller
// resolution): the shell's own place (centred) stands.
std::optional<lcd::Rect> restoredPlace(const lcd::Rect& opened, std::span<const lcd::Rect> screens);

// Keeps a top-left a move by the user ended at, for the next start.
void keepPlace(SettingsFile& options, int left, int top);

}  // namespace frontend
