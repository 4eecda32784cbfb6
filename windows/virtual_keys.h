// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard's edge of the input bindings on Windows: a key's portable name
// in the settings file ("A", "Left", "Return", "F11") as its virtual-key code,
// and a key message as that code.
#include <optional>
#include <string>
#include <string_view>

#include "frontend/input_bindings.h"

namespace windows {

// The keypad's Enter comes as Return's virtual key, marked extended; the
// bindings keep it apart, as Qt and the page do.
inline constexpr int kKeypadEnter = 0x10000 | 0x0D;

std::optional<int> virtualKey(std::string_view name);
// A key's code (frontend::kCtrl for Ctrl held) by the name virtualKey takes,
// "Ctrl+" before a combination; empty for a key without one.
std::string portableKeyName(int code);
// A virtual key as Windows names it on this keyboard, for a menu item's
// shortcut; empty where it has no name.
std::wstring keyName(int code);

// The code of a key message (its wParam and lParam), with frontend::kCtrl
// while Ctrl is held when `ctrl`.
int keyCode(unsigned long long wParam, long long lParam, bool ctrl);

// The Win32 window's edges of the bindings: the keys, XInput's pad buttons, and the commands it carries out.
frontend::InputBindings::Translators windowTranslators();

}  // namespace windows
