// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard as the device knows it: the toolkit's keys translated, once, at
// the edge, into the key codes the device's handlers test (game/input.h). Every
// key the device uses is in this one table, with its default keys; the user's
// settings may bind others.
#include <QStringList>

#include <span>
#include <string>
#include <vector>

namespace app {

// One key of the device: its name in the settings file, its code, and the
// toolkit keys and game pad buttons (SDL's names) that work it unless the
// user chose others.
struct DeviceKey {
    const char* name;
    int code;
    std::vector<int> defaultKeys;
    std::vector<const char*> defaultPadButtons;
};
// The index in deviceKeys() of the key named `name`, or -1.
int deviceKeyIndex(const std::string& name);

// The device's code for an input (a key, a pad button) given the inputs bound
// to each device key in table order; game::kVkOther for an input bound to
// none. An input bound twice works the first in table order.
int boundDeviceKeyCode(const std::vector<std::vector<int>>& bound, int input);
std::span<const DeviceKey> deviceKeys();

class KeyMap {
public:
    // The default keys.
    KeyMap();

    // The device's code for a toolkit key; game::kVkOther for a key the device
    // has no use for, whose release still frees the key latch.
    int deviceKeyCode(int qtKey) const;

    // Binds the device key named `name` to the keys written in `keys` ("A",
    // "Space", "F5"), in place of its own. Returns the error text, naming the
    // entry, and changes nothing when the name or a key is not known.
    std::string bind(const std::string& name, const QStringList& keys);

private:
    // Per device key, in table order, the toolkit keys that work it.
    std::vector<std::vector<int>> keys_;
};

}  // namespace app
