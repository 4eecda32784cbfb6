// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keys_text.h"

#include <QDir>
#include <QStringList>

#include "drivers/key_names.h"

namespace app {

QString keysFooter(const frontend::InputBindings& bindings, const QString& settingsPath) {
    QStringList fixed;
    for (const frontend::Action& action : frontend::kActions) {
        if (action.rebindable) continue;
        QStringList keys;
        for (const frontend::Input& input : bindings.inputs(action.name))
            if (input.source == frontend::InputSource::Key) keys << QString::fromStdString(drivers::keyName(input.code));
        fixed << QString::fromUtf8(action.name.data(), action.name.size()) + u' ' + keys.join(QStringLiteral(", "));
    }
    return QStringLiteral("Kept under [Keys] (keys) and [Pad] (pad buttons) in %1\n"
                          "Esc leaves full screen first; Ctrl and the mouse wheel zoom too.\n"
                          "The menu's own keys, always these: %2.")
        .arg(QDir::toNativeSeparators(settingsPath), fixed.join(QStringLiteral(", ")));
}

}  // namespace app
