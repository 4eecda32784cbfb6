// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/device_keys.h"

#include <QKeySequence>
#include <Qt>

#include "game/input.h"

namespace app {

// Holds the table of device keys and translates toolkit keys into device codes through it. The
// position in the table is the link between the parts: KeyMap keeps one list of bound keys per
// row, bind finds its row by name, and a lookup turns the row where the input was found back into
// a code.
std::span<const DeviceKey> deviceKeys() {
    static const DeviceKey kDeviceKeys[] = {
        // The pad's left stick works the arrows too (gamepad.cpp).
        {"Left", game::kVkLeft, {Qt::Key_Left}, {"dpleft"}},
        {"Right", game::kVkRight, {Qt::Key_Right}, {"dpright"}},
        {"GameA", game::kVkGameA, {Qt::Key_A}, {"a"}},
        {"GameB", game::kVkGameB, {Qt::Key_B}, {"b"}},
        {"Time", game::kVkTime, {Qt::Key_T}, {"x"}},
        {"Reset", game::kVkReset, {Qt::Key_R}, {}},
        {"Play", game::kVkReturn, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}, {}},
        {"Pause", game::kVkPause, {Qt::Key_P, Qt::Key_Pause}, {"start"}},
        {"Mute", game::kVkMute, {Qt::Key_M}, {}},
    };
    return kDeviceKeys;
}

int deviceKeyIndex(const std::string& name) {
    const auto table = deviceKeys();
    // The match is exact, case included: "left" does not find "Left" and gives -1.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (name == table[i].name) return static_cast<int>(i);
    return -1;
}

KeyMap::KeyMap() {
    // One list per table row, in table order; the lookup and bind both rely on this.
    for (const DeviceKey& key : deviceKeys()) keys_.push_back(key.defaultKeys);
}

int boundDeviceKeyCode(const std::vector<std::vector<int>>& bound, int input) {
    // The lower row wins: with T bound to GameA as well, T gives GameA's code, not Time's. The
    // bound list must not have more rows than the table.
    for (std::size_t i = 0; i < bound.size(); ++i)
        for (int b : bound[i])
            if (b == input) return deviceKeys()[i].code;
    return game::kVkOther;
}

int KeyMap::deviceKeyCode(int qtKey) const { return boundDeviceKeyCode(keys_, qtKey); }

std::string KeyMap::bind(const std::string& name, const QStringList& keys) {
    const int index = deviceKeyIndex(name);
    if (index < 0) return "no such key: " + name;
    std::vector<int> bound;
    // Keys are gathered in a local list, so a bad one leaves the old binding whole.
    for (const QString& text : keys) {
        // One key without modifiers: the device has no use for a combination.
        const QKeySequence sequence = QKeySequence::fromString(text.trimmed(), QKeySequence::PortableText);
        // The count is tested first because an empty text has no element 0. "Ctrl+A" fails on its
        // modifier.
        if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier ||
            sequence[0].key() == Qt::Key_unknown)
            return name + ": not a key: " + text.toStdString();
        bound.push_back(sequence[0].key());
    }
    if (bound.empty()) return name + ": no key";
    // The whole list is replaced: Play bound to "F5" no longer answers to Return, Enter or Space.
    keys_[static_cast<std::size_t>(index)] = std::move(bound);
    return {};
}

}  // namespace app
