// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device window's settings on Windows, each linked to the state it sets:
// the one place a setting the window applies is wired.
#include "frontend/kept_settings.h"
#include "windows/device_form.h"

namespace windows {

void linkOptions(frontend::KeptSettings& kept, DeviceForm& form);

}  // namespace windows
