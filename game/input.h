// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input as the handlers receive it.
namespace game {

enum class MouseButton { Left, Right, Middle };

// The key codes the handlers test (the toolkit's keys are translated to them
// by the input bindings, frontend/input_bindings.h); any other key arrives as kVkOther.
inline constexpr int kVkLeft = 37;
inline constexpr int kVkRight = 39;
inline constexpr int kVkOther = 0;

// Keys that work the drawn buttons and the program, beside the arrows. The
// codes are the virtual keys of their default keys; the user may bind others.
inline constexpr int kVkReturn = 13;  // PLAY on the splash; opens the closed case
inline constexpr int kVkPause = 19;
inline constexpr int kVkGameA = 'A';
inline constexpr int kVkGameB = 'B';
inline constexpr int kVkMute = 'M';
inline constexpr int kVkReset = 'R';
inline constexpr int kVkTime = 'T';

}  // namespace game
