// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/web_keys.h"

#include <array>

namespace web {

namespace {

// Names the page can give beside the letters and digits, which are their own names.
constexpr std::array<std::string_view, 22> kNamedKeys{
    "Left", "Right", "Up",  "Down", "Return", "Enter", "Space", "Pause", "Escape", "Tab", "Backspace",
    "F1",   "F2",    "F3",  "F4",   "F5",     "F6",    "F7",    "F8",    "F9",     "F10", "F11",
};
// A name's code is this plus its place in kNamedKeys: Left is 256, F1 267, F11 277. Reordering the
// table changes the codes.
constexpr int kNamedBase = 256;  // above every letter's and digit's own code

// The Gamepad API's standard layout, button by button.
constexpr std::array<std::string_view, 17> kStandardButtons{
    "a",    "b",     "x",         "y",          "leftshoulder", "rightshoulder", "lefttrigger", "righttrigger",
    "back", "start", "leftstick", "rightstick", "dpup",         "dpdown",        "dpleft",      "dpright",
    "guide",
};

}  // namespace

std::optional<int> keyCode(std::string_view name) {
    // Capitals and digits stand for themselves, so "A" gives 65; "a" goes on to the table, is not
    // found and ends as nullopt.
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
        return static_cast<int>(name[0]);
    for (std::size_t i = 0; i < kNamedKeys.size(); ++i)
        if (kNamedKeys[i] == name) return kNamedBase + static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> padButtonIndex(std::string_view name) {
    // The place in the table is the button's index, so its order matters: "dpleft" gives 14.
    // PagePads relies on "dpleft" and "dpright" being there.
    for (std::size_t i = 0; i < kStandardButtons.size(); ++i)
        if (kStandardButtons[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

std::string padButtonName(int index) {
    // The index is checked before the cast, which would turn -1 into a huge number. 16 gives
    // "guide", 17 an empty string.
    return index >= 0 && index < static_cast<int>(kStandardButtons.size()) ? std::string(kStandardButtons[static_cast<std::size_t>(index)])
                                                                        : std::string();
}

frontend::InputBindings::Translators pageTranslators() {
    using frontend::Command;
    // Session and PageKeys both build their bindings from these, so a key has the same code in
    // either.
    return {.key = keyCode,
            .padButton = padButtonIndex,
            .commands = {Command::About, Command::Readme, Command::Whatsnew, Command::Manual, Command::Exit}};
}

}  // namespace web
