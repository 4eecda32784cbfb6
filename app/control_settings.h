// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of the controls: the keys, the volume and the pause when the
// device window loses the keyboard, read from the settings file.
#include "app/device_keys.h"
#include "drivers/gamepad.h"
#include "app/settings.h"

namespace app {

struct ControlSettings {
    int volume = 100;  // 0..100
    bool pauseOnFocusLoss = false;
};

// Reads them, binding the keys and pad buttons named in the file in `keys`
// and `pad`; writes the defaults into a new file.
ControlSettings readControlSettings(Settings& settings, KeyMap& keys, drivers::PadMap& pad);

}  // namespace app
