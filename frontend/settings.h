// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings the program starts with, read from the settings file by its
// schema: each entry's value, or its default where it is absent or bad.
#include <optional>
#include <utility>

#include "frontend/input_bindings.h"
#include "frontend/settings_file.h"

namespace frontend {

struct Settings {
    int volume;  // 0..100
    int zoom;    // a whole percent, 100 to frontend::kMostZoom
    bool pauseOnFocusLoss;
    bool muted;
    bool fullScreen;  // once the device is shown
    bool alwaysOnTop;
    // Where the user last moved the window; nothing when both entries are not stored.
    std::optional<std::pair<int, int>> place;
};

// Reads them, and binds in `bindings` the inputs the file names for each
// device key; every bad entry is reported by name and keeps its default.
Settings readSettings(const SettingsFile& file, InputBindings& bindings);

}  // namespace frontend
