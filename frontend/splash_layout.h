// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the splash window's controls lie, in logical pixels, and the size of
// their text: every desktop shell lays it out so.
#include "lcd/catalogue.h"

namespace frontend {

inline constexpr int kSplashWidth = 246;
inline constexpr int kSplashHeight = 330;

struct SplashText {
    const char* name;
    lcd::Rect place;
    int pixelSize;
    bool bold;
};

inline constexpr lcd::Rect kSplashPicture{24, 56, 198, 170};
inline constexpr SplashText kSplashTitleText{"La_Title", {25, 16, 196, 15}, 12, true};
inline constexpr SplashText kSplashVersionText{"La_Version", {53, 32, 140, 15}, 12, true};
inline constexpr SplashText kSplashReleasedText{"La_Released", {12, 232, 223, 14}, 11, false};
// The links, underlined.
inline constexpr SplashText kSplashMailText{"La_Email", {21, 272, 204, 15}, 12, false};
inline constexpr SplashText kSplashWebText{"La_Http", {37, 250, 172, 15}, 12, false};
inline constexpr SplashText kSplashPlayButton{"Puls_Play", {90, 296, 65, 25}, 12, true};
inline constexpr const char* kPlayText = "- PLAY -";

}  // namespace frontend
