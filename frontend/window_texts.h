// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the device's companion windows and of its menu, which every
// shell shows as they stand.
namespace frontend {

// The splash window.
inline constexpr const char* kSplashCaption = "About Kestrune...";
inline constexpr const char* kSplashTitle = "Kestrune (Vorlanth) Simulator";
inline constexpr const char* kVersionLine = "Version 1.02";
inline constexpr const char* kReleasedLine = "Released in 2026 by the Kestrune team";
inline constexpr const char* kMailLink = "mailto:kestrune@example.org";
inline constexpr const char* kWebLink = "https://kestrune.example.org/";

// The author window: a caption and its value, line by line.
inline constexpr const char* kAboutCaption = "About the author...";
struct AboutLine {
    const char* caption;
    const char* value;
};
inline constexpr AboutLine kAboutLines[] = {
    {"My real name:", "Kestrune Team"},
    {"My birthplace:", "A small workshop"},
    {"My birth date:", "December 2026"},
    {"My current occupation:", "Making simulators"},
    {"My hobby:", "Pocket games"},
};

// The device's menu; "&" marks the letter that picks an item.
inline constexpr const char* kMenuAbout = "About...";
inline constexpr const char* kMenuReadme = "View 'Readme.txt'";
inline constexpr const char* kMenuWhatsnew = "View 'Whatsnew.txt'";
inline constexpr const char* kMenuManual = "Open 'Manual.exe'";
inline constexpr const char* kMenuExit = "E&xit";
// Items that switch the device's view, its pause and its sound.
inline constexpr const char* kMenuFullScreen = "Full screen";
inline constexpr const char* kMenuPause = "Pause";
inline constexpr const char* kMenuMute = "Mute";
// The one way to lower a best, asked before it is done.
inline constexpr const char* kMenuResetBests = "Reset the high scores...";
inline constexpr const char* kResetBestsQuestion =
    "Reset the best scores of Game A and Game B to 0? This cannot be undone.";

}  // namespace frontend
