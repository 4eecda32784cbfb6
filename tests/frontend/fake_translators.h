// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Toolkit codes for the frontend's tests: each known name's place in a list,
// from 1. The two sources share codes on purpose (the key Left and the
// button a are both 1), so a test sees that the source is part of an input.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "frontend/input_bindings.h"

namespace frontend_testing {

inline constexpr std::array<std::string_view, 20> kKeys{"Left", "Right", "A",  "B",  "T",      "R",
                                                        "Return", "Enter", "Space", "P", "Pause", "M",
                                                        "F5", "Z", "F1", "Escape", "F11", "F12", "F9", "0"};
inline constexpr std::array<std::string_view, 8> kButtons{"a", "b", "x", "y", "start", "dpleft", "dpright", "back"};

template <std::size_t N>
std::optional<int> placeIn(const std::array<std::string_view, N>& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin()) + 1;
}

inline frontend::Input key(std::string_view name) { return {frontend::InputSource::Key, *placeIn(kKeys, name)}; }
inline frontend::Input button(std::string_view name) {
    return {frontend::InputSource::PadButton, *placeIn(kButtons, name)};
}

// A shell that carries out every command, as the program's window does.
inline frontend::InputBindings::Translators fakeTranslators() {
    using frontend::Command;
    return {.key = [](std::string_view name) { return placeIn(kKeys, name); },
            .padButton = [](std::string_view name) { return placeIn(kButtons, name); },
            .commands = {Command::FullScreen, Command::Screenshot, Command::ZoomIn, Command::ZoomOut, Command::ZoomReset,
                         Command::About, Command::Readme, Command::Whatsnew, Command::Manual, Command::Exit}};
}

}  // namespace frontend_testing
