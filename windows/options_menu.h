// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device menu's Options submenu on Windows, as every desktop shell has
// it: the zoom, full screen, pause, mute, the volume, the flags of the
// settings' table with a menu text, and Reset the high scores... Each choice
// of a setting goes through KeptSettings, which keeps it in the file.
#include <windows.h>

#include <functional>
#include <vector>

#include "frontend/kept_settings.h"
#include "windows/device_form.h"

namespace windows {

class OptionsMenu {
public:
    OptionsMenu(DeviceForm& form, frontend::KeptSettings& kept);
    ~OptionsMenu();
    OptionsMenu(const OptionsMenu&) = delete;
    OptionsMenu& operator=(const OptionsMenu&) = delete;

    HMENU handle() const { return menu_; }
    // Its checks, greyed items and keys as they are now, before it opens.
    void refresh();
    // Runs a picked item; false for an item not its own.
    bool run(UINT id);

    // The question before the bests are lowered: No is the default.
    void askResetBests();
    // Keys... was picked.
    std::function<void()> onKeys;

private:
    // An item's id: the kind of item, and its index among its kind.
    enum Kind : UINT { kZoomIn = 0x1000, kZoomOut, kFit, kFullScreen, kPause, kMute, kResetBests, kKeys, kZoomStep = 0x1100,
                       kVolume = 0x1200, kFlag = 0x1300 };

    DeviceForm& form_;
    frontend::KeptSettings& kept_;
    HMENU menu_;
    HMENU zoom_;
    HMENU volume_;
    std::vector<const frontend::Setting*> flags_;  // by their index after kFlag
};

}  // namespace windows
