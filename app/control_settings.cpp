// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/control_settings.h"

#include <QKeySequence>

namespace app {
namespace {

// Reads the volume, the focus-loss pause and the key and pad bindings from the settings, then
// offers the default of each entry to writeDefault. The entries found are read first, so the
// defaults offered afterwards play no part in the result. Bindings go straight into the caller's
// maps; only the two plain values are returned.
const QString kVolume = QStringLiteral("Sound/Volume");
const QString kPauseOnFocusLoss = QStringLiteral("Pause/OnFocusLoss");
const QString kKeys = QStringLiteral("Keys");
const QString kPad = QStringLiteral("Pad");

QStringList keyTexts(const std::vector<int>& keys) {
    QStringList texts;
    // Portable text is also what KeyMap::bind parses, so a default written here can be read back.
    for (int key : keys) texts << QKeySequence(key).toString(QKeySequence::PortableText);
    return texts;
}

}  // namespace

// Binds each entry of a group through `bind`, which names what is wrong with a bad one.
template <typename Bind>
void readBindings(Settings& settings, const QString& group, Bind bind) {
    for (const QString& name : settings.keysOf(group)) {
        const QString entry = group + "/" + name;
        // An entry without a list is passed on as an empty one, which KeyMap::bind answers with
        // "no key". A bad entry is reported and the loop goes on to the next.
        const std::string error = bind(name.toStdString(), settings.list(entry).value_or(QStringList{}));
        if (!error.empty()) settings.badEntry(entry, error);
    }
}

ControlSettings readControlSettings(Settings& settings, KeyMap& keys, drivers::PadMap& pad) {
    const ControlSettings defaults;
    ControlSettings read;
    read.volume = settings.integer(kVolume, defaults.volume, 0, 100);
    read.pauseOnFocusLoss = settings.flag(kPauseOnFocusLoss, defaults.pauseOnFocusLoss);
    readBindings(settings, kKeys, [&](const std::string& name, const QStringList& list) { return keys.bind(name, list); });
    readBindings(settings, kPad, [&](const std::string& name, const QStringList& list) { return pad.bind(name, list); });

    settings.writeDefault(kVolume, defaults.volume);
    settings.writeDefault(kPauseOnFocusLoss, defaults.pauseOnFocusLoss);
    for (const DeviceKey& key : deviceKeys()) {
        settings.writeDefault(kKeys + "/" + key.name, keyTexts(key.defaultKeys));
        QStringList buttons;
        for (const char* b : key.defaultPadButtons) buttons << QString::fromLatin1(b);
        // Reset, Play and Mute have no default button, so no pad entry is offered for them.
        if (!buttons.isEmpty()) settings.writeDefault(kPad + "/" + key.name, buttons);
    }
    return read;
}

}  // namespace app
