// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keys_text.h"

#include <QDir>

#include "drivers/key_names.h"
#include "frontend/rebinding.h"

namespace app {

// Hands drivers::keyName to the frontend as the function that names keys, and gives the settings
// path the platform's separators, backslashes on Windows.
QString keysFooter(const frontend::InputBindings& bindings, const QString& settingsPath) {
    return QString::fromStdString(frontend::keysFooter(bindings, drivers::keyName,
                                                       QDir::toNativeSeparators(settingsPath).toStdString()));
}

}  // namespace app
