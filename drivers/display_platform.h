// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windowing platform the program asks Qt for, and a clear word when there
// is none. Both act before the application object exists.
namespace drivers {

// When the user has chosen no platform (QT_QPA_PLATFORM), a desktop that
// names a Wayland compositor gets Wayland, with X11 (XWayland) behind it for
// when the Wayland plugin or the compositor is missing; elsewhere Qt's own
// default stands.
void choosePlatform();

// Held while the application object is made: a platform that cannot be
// opened ends the program with one line on stderr ("kestrune: cannot open a
// display: ...") and status 1, instead of Qt's advice to reinstall and a core
// dump. Qt's own message handling comes back when it goes.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    // Once the application object exists: a platform that opened but cannot
    // show our windows (no screen at all, or one that shows only Vulkan
    // surfaces) ends the program the same way, before a window is tried.
    void checkWindowsCanShow() const;
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace drivers
