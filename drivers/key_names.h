// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard's edge of the input bindings: a key's name in the settings
// file as Qt's key code.
#include <optional>
#include <string>
#include <string_view>

namespace drivers {

// The Qt key named `text` by Qt's portable names ("A", "Space", "F5"); one
// key without modifiers, since the device has no use for a combination, and
// not a modifier key alone.
std::optional<int> qtKey(std::string_view text);

// The name of a Qt key as a person reads it on the keyboard ("P", "Pause").
std::string keyName(int code);

}  // namespace drivers
