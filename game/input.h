#pragma once
// Input as the handlers receive it.
namespace game {

enum class MouseButton { Left, Right, Middle };

inline constexpr int kVkLeft = 37;
inline constexpr int kVkRight = 39;

}  // namespace game
