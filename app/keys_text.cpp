// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keys_text.h"

#include <QDir>
#include <QStringList>

#include "drivers/gamepad.h"
#include "drivers/key_names.h"

namespace app {

QString keysText(const frontend::InputBindings& bindings, const QString& settingsPath) {
    QString text = QStringLiteral("The device's keys and pad buttons now:\n\n");
    for (const frontend::DeviceKey& key : frontend::kDeviceKeys) {
        QStringList keys, buttons;
        for (const frontend::Input& input : bindings.inputs(key.name)) {
            if (input.source == frontend::InputSource::Key) keys << QString::fromStdString(drivers::keyName(input.code));
            else buttons << QString::fromStdString(drivers::padButtonName(input.code));
        }
        QString line = QStringLiteral("  %1%2").arg(QString::fromUtf8(key.name.data(), key.name.size()), -8).arg(keys.join(", "), -24);
        if (!buttons.isEmpty()) line += QStringLiteral("pad: ") + buttons.join(", ");
        text += line.trimmed().prepend(QStringLiteral("  ")) + '\n';
    }
    text += QStringLiteral(
                "\nEach is changed under [Keys] (keys) or [Pad] (pad buttons) in\n  %1\n"
                "and the change is read at the next start.\n\n"
                "The window's own keys, always these:\n"
                "  F1 About...   F2 the readme   F3 what's new   F4 the manual   Esc Exit\n"
                "  F11           full screen (Esc leaves it first)\n"
                "  Ctrl+Plus, Ctrl+Minus, Ctrl+0 (or Ctrl and the mouse wheel)   zoom\n"
                "  F12, Print    a screenshot, saved in the pictures folder\n")
                .arg(QDir::toNativeSeparators(settingsPath));
    return text;
}

}  // namespace app
