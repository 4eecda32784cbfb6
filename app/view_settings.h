// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of the view: the device window's zoom, kept between runs.
#include <functional>

#include "app/settings.h"

namespace app {

// The zoom in the settings file (one of frontend::kZoomSteps), else 100 %; a new file
// gets the default.
int readZoom(Settings& settings);

// Remembers each zoom in the settings file, where the program may write it:
// a file it read whole or made itself, never one it could not understand.
std::function<void(int percent)> zoomKeeper(const Settings& settings, Settings::Report report);

}  // namespace app
