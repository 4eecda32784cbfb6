// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window's texts, which every shell shows as they stand.
namespace frontend {

inline constexpr const char* kSplashTitle = "Kestrune (Vorlanth) Simulator";
inline constexpr const char* kVersionLine = "Version 1.02";
inline constexpr const char* kReleasedLine = "Released in 2026 by the Kestrune team";
inline constexpr const char* kMailLink = "mailto:kestrune@example.org";
inline constexpr const char* kWebLink = "https://kestrune.example.org/";
inline constexpr const char* kSplashCaption = "About Kestrune...";

}  // namespace frontend
