// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every picture of the device window, in drawing order: a later item is
// drawn over an earlier one. The enumerators are the component names.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace lcd {

enum class Item : int {
    Im_Base,
    Im_SchermoL,
    Im_SchermoR,
    Puls_Left,
    Puls_Right,
    Puls_GameA,
    Puls_GameB,
    Puls_Time,
    Sh_ACL,  // the reset hole: its press stops every timer, its release lights every segment
    Sh_Alarm,
    Im_NumPos1,
    Im_TimeAM,
    Im_TimePM,
    Im_NumPos2,
    Im_TimePP,
    Im_NumPos3,
    Im_NumPos4,
    Im_SmokeL5,
    Im_SmokeL4,
    Im_SmokeL3,
    Im_SmokeL2,
    Im_SmokeL1,
    Im_SafeL3,
    Im_SafeL2,
    Im_SafeL1,
    Im_Man21,
    Im_Man31,
    Im_Man22,
    Im_Man32,
    Im_Man23,
    Im_Man33,
    Im_Man24,
    Im_Man34,
    Im_LPullerUp,
    Im_LPullerDown,
    Im_Boat1M1,
    Im_Boat1M2,
    Im_Boat1M3,
    Im_Boat1M4,
    Im_Boat1,
    Im_Shark1,
    Im_GameA,
    Im_Boat2M1,
    Im_Boat2M2,
    Im_Boat2M3,
    Im_Boat2M4,
    Im_Boat2,
    Im_Shark2,
    Im_Sinker2,
    Im_Boat3M1,
    Im_Boat3M2,
    Im_Boat3M3,
    Im_Boat3M4,
    Im_Boat3,
    Im_Shark3,
    Im_Sinker3,
    Im_Man41,
    Im_Man42,
    Im_Man52,
    Im_Man51,
    Im_Man43,
    Im_Man53,
    Im_Man44,
    Im_Man54,
    Im_SmokeR5,
    Im_SmokeR4,
    Im_SmokeR3,
    Im_SmokeR2,
    Im_SmokeR1,
    Im_Boat4M1,
    Im_Boat4M2,
    Im_Boat4M3,
    Im_Boat4M4,
    Im_Boat4,
    Im_Shark4,
    Im_Sinker4,
    Im_Boat5M1,
    Im_Boat5M2,
    Im_Boat5M3,
    Im_Boat5M4,
    Im_Boat5,
    Im_Shark5,
    Im_Sinker5,
    Im_Boat6M2,
    Im_Boat6M1,
    Im_Boat6M3,
    Im_Boat6M4,
    Im_Boat6,
    Im_Shark6,
    Im_Sinker6,
    Im_Miss3,
    Im_Miss2,
    Im_Miss1,
    Im_Num0,
    Im_Num1,
    Im_Num2,
    Im_Num3,
    Im_Num4,
    Im_Num5,
    Im_Num6,
    Im_Num7,
    Im_Num8,
    Im_Num9,
    Im_Alarm1,
    Im_Alarm2,
    Im_SafeR1,
    Im_SafeR2,
    Im_SafeR3,
    Im_RPullerDown,
    Im_RPullerUp,
    Im_GameB,
    Im_SchermoRTop,
    Im_SchermoLTop,
    Im_Front
};

inline constexpr std::size_t kItemCount = 114;
static_assert(static_cast<std::size_t>(Item::Im_Front) + 1 == kItemCount, "an item added after Im_Front, or removed");

enum class Art {
    Jpeg,       // photographs of the device and its push buttons
    Screen,     // the two 256-colour blank screens
    TwoColour,  // segments and digit glyphs: ink on grey, or ink on white that is not drawn
    None,       // mouse areas that draw nothing
    Shape,      // the invisible circles of the reset and alarm holes
};

struct Rect {
    int left, top, width, height;
    bool contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
};

// The device window's sizes in model units: opened (Im_Base), and closed,
// when only the case's front (Im_Front) shows.
inline constexpr int kOpenedWidth = 766;
inline constexpr int kClosedWidth = 386;
inline constexpr int kHeight = 416;

struct ItemInfo {
    std::string_view name;
    Rect rect;
    Art art;
    bool transparent;
};

const ItemInfo& info(Item item);
inline int index(Item item) { return static_cast<int>(item); }
// Drawing order, 1 at the bottom.
inline int zOrder(Item item) { return index(item) + 1; }
std::optional<Item> itemByName(std::string_view name);

// Shown at start-up; every other item starts hidden.
bool initiallyVisible(Item item);

// Segments and glyphs: the two-colour items, the ones whose visibility is game state.
inline bool isTwoColour(Item item) { return info(item).art == Art::TwoColour; }

}  // namespace lcd
