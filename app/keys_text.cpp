// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keys_text.h"

#include <QDir>
#include <QStringList>

#include "drivers/gamepad.h"
#include "drivers/key_names.h"

namespace app {

namespace {

QString keyText(int code) {
    const bool ctrl = code & frontend::kCtrl;
    const QString key = QString::fromStdString(drivers::keyName(code & ~frontend::kCtrl));
    return ctrl ? QStringLiteral("Ctrl+") + key : key;
}

QString nameOf(const frontend::Action& action) { return QString::fromUtf8(action.name.data(), action.name.size()); }

// One line per action of the table that `shown` picks, with what works it now.
QString lines(const frontend::InputBindings& bindings, bool (*shown)(const frontend::Action&)) {
    QString text;
    for (const frontend::Action& action : frontend::kActions) {
        if (!shown(action)) continue;
        QStringList keys, buttons;
        for (const frontend::Input& input : bindings.inputs(action.name)) {
            if (input.source == frontend::InputSource::Key) keys << keyText(input.code);
            else buttons << QString::fromStdString(drivers::padButtonName(input.code));
        }
        QString line = QStringLiteral("  %1 %2").arg(nameOf(action), -10).arg(keys.join(", "), -24);
        if (!buttons.isEmpty()) line += QStringLiteral("pad: ") + buttons.join(", ");
        text += line.trimmed().prepend(QStringLiteral("  ")) + '\n';
    }
    return text;
}

}  // namespace

QString keysText(const frontend::InputBindings& bindings, const QString& settingsPath) {
    using frontend::Action;
    QString text = QStringLiteral("The device's keys and pad buttons now:\n\n");
    text += lines(bindings, [](const Action& a) { return a.command == frontend::Command::None; });
    text += QStringLiteral("\nThe window's keys now (Esc leaves full screen first; Ctrl and the mouse wheel zoom too):\n\n");
    text += lines(bindings, [](const Action& a) { return a.command != frontend::Command::None && a.rebindable; });
    text += QStringLiteral("\nEach is changed under [Keys] (keys) or [Pad] (pad buttons) in\n  %1\n"
                           "and the change is read at the next start.\n\nThe menu's own keys, always these:\n\n")
                .arg(QDir::toNativeSeparators(settingsPath));
    text += lines(bindings, [](const Action& a) { return !a.rebindable; });
    return text;
}

}  // namespace app
