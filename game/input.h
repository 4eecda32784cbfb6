#pragma once
// Input as the handlers receive it.
namespace game {

enum class MouseButton { Left, Right, Middle };

// The key codes the handlers test (the toolkit's keys are translated to them
// in app/device_keys.cpp); any other key arrives as kVkOther.
inline constexpr int kVkLeft = 37;
inline constexpr int kVkRight = 39;
inline constexpr int kVkOther = 0;

}  // namespace game
