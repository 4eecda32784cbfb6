// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Options menu's "Keys..." shows: the keys and pad buttons bound to
// each device key now, where to change them, and the window's own keys.
#include <QString>

#include "frontend/input_bindings.h"

namespace app {

QString keysText(const frontend::InputBindings& bindings, const QString& settingsPath);

}  // namespace app
