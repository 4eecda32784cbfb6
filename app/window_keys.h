// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inputs of the desktop's window: Qt's keys, SDL's pad buttons, and the
// window's commands, all of which it carries out.
#include "drivers/gamepad.h"
#include "drivers/key_names.h"
#include "frontend/input_bindings.h"

namespace app {

inline frontend::InputBindings::Translators windowTranslators() {
    return {.key = drivers::qtKey, .padButton = drivers::padButton, .commands = frontend::everyCommand()};
}

}  // namespace app
