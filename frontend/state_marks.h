// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks printed on the case while a state of the program holds: the
// pause under the left screen, the mute under the speaker. Never on the LCD,
// which shows only the game. Every shell shows the same words at the same
// places; how they are printed is the shell's.
#include <string>
#include <string_view>

#include "device/device_window.h"
#include "frontend/input_bindings.h"
#include "lcd/catalogue.h"

namespace frontend {

struct StateMarks {
    std::string paused;  // the pause mark's words; empty while play goes on
    bool muted = false;
    bool operator==(const StateMarks&) const = default;
};

// Where each mark lies, in the model's units.
inline constexpr lcd::Rect kPausedMark{70, 240, 252, 14};
// Low enough to stay clear of the closed cover's printed name too.
inline constexpr lcd::Rect kMutedMark{120, 368, 80, 12};

inline constexpr std::string_view kPausedWords = "PAUSED";
inline constexpr std::string_view kMutedWords = "MUTED";

// For a shell that draws pictures rather than text (the page): each mark is
// a picture of its own, the case with the mark printed, over the opened
// case and over the closed one, numbered so.
inline constexpr int kMarkPictures = 4;
constexpr int markPicture(bool muted, bool closed) { return (closed ? 2 : 0) + (muted ? 1 : 0); }

// The marks of the device's state: back from another window, the player is
// told the way back to the game, by the pause's first key.
StateMarks stateMarks(const device::DeviceWindow& device, const InputBindings& bindings);

}  // namespace frontend
