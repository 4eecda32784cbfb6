// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's edge of the input bindings: the keys by the portable names
// the page gives them (as the settings file writes them: "A", "Left",
// "Return", "Space"), the pad's buttons by the Gamepad API's standard
// layout, each turned into the code the bindings keep.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/input_bindings.h"

namespace web {

std::optional<int> keyCode(std::string_view name);
// A standard pad's button index for SDL's name of the button ("a", "dpleft", "start").
std::optional<int> padButtonIndex(std::string_view name);
// SDL's name of a standard pad's button, by its index; "" for none.
std::string padButtonName(int index);
// The page's edges of the bindings, with the commands the page carries out:
// its menu's. Full screen's key and the zoom's are the browser's own.
frontend::InputBindings::Translators pageTranslators();

}  // namespace web
