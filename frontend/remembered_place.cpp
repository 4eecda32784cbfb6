// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/remembered_place.h"

#include "frontend/settings_schema.h"
#include "frontend/window_place.h"

namespace frontend {

std::optional<lcd::Rect> restoredPlace(const lcd::Rect& opened, std::span<const lcd::Rect> screens) {
    // Reach is judged on the remembered place itself, before anything is moved, so a window out of
    // reach is not pulled back but left to the shell.
    if (!reachable(opened, screens)) return std::nullopt;
    return wholeOnScreen(opened, screens);
}

void keepPlace(SettingsFile& options, int left, int top) {
    options.write(kPlaceLeft, left);
    options.write(kPlaceTop, top);
}

}  // namespace frontend
