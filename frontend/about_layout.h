// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the author window's photograph and lines lie, in logical pixels, and
// the size of their text: every desktop shell lays it out so.
#include <array>

#include "frontend/window_texts.h"
#include "lcd/catalogue.h"

namespace frontend {

inline constexpr int kAboutWidth = 275;
inline constexpr int kAboutHeight = 224;
inline constexpr int kAboutTextPixels = 11;
inline constexpr lcd::Rect kAboutPhoto{9, 9, 252, 84};
// A raised frame around the photograph.
inline constexpr lcd::Rect kAboutBevel{9, 9, 256, 84};

// A caption, silver, left-aligned, and its value, white, bold and
// right-aligned: every value's place ends at x = 261, so they end together.
struct AboutPlaces {
    const char* captionName;
    lcd::Rect caption;
    const char* valueName;
    lcd::Rect value;
};
inline constexpr std::array<AboutPlaces, std::size(kAboutLines)> kAboutPlaces{{
    {"La_Name1", {13, 104, 67, 14}, "La_Name2", {152, 104, 109, 14}},
    {"La_Place1", {13, 128, 81, 14}, "La_Place2", {160, 128, 101, 14}},
    {"La_Date1", {13, 152, 89, 14}, "La_Date2", {160, 152, 101, 14}},
    {"La_Occupation1", {13, 176, 120, 14}, "La_Occupation2", {136, 176, 125, 14}},
    {"La_Hobby1", {13, 200, 50, 14}, "La_Hobby2", {168, 200, 93, 14}},
}};

}  // namespace frontend
