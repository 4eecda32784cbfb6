// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Options menu's "Keys..." says below its table: where the
// changes are kept, and the menu's own keys, which no one rebinds.
#include <QString>

#include "frontend/input_bindings.h"

namespace app {

QString keysFooter(const frontend::InputBindings& bindings, const QString& settingsPath);

}  // namespace app
