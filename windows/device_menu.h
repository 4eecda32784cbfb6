// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device window's pop-up menu on Windows: the author window, the two
// text files, the manual program, Exit and Options, with the texts and keys of every
// shell's menu. Its commands run here, whether picked in the menu or by
// their keys through the session.
#include <windows.h>

#include <functional>
#include <string>

#include "frontend/input_bindings.h"
#include "windows/about_form.h"
#include "windows/options_menu.h"

namespace windows {

class DeviceMenu {
public:
    // `open` asks the shell to open a side file, as the splash's links.
    DeviceMenu(AboutForm& aboutForm, std::function<void(const std::string& file)> open);
    ~DeviceMenu();
    DeviceMenu(const DeviceMenu&) = delete;
    DeviceMenu& operator=(const DeviceMenu&) = delete;

    // Options, last, below a separator; the submenu stays its own, to outlive this menu.
    void addOptions(OptionsMenu& options);
    // Opens at the screen point `at`, over `owner`, and runs what is picked.
    void popup(HWND owner, POINT at);
    // A command of the menu's; others are not its own.
    void run(frontend::Command command);

    void PM_1AboutClick();
    void PM_3ReadmeClick();
    void PM_4WhatsnewClick();
    void PM_6InstructClick();
    void PM_8ExitClick();

private:
    HMENU PM_Menu;
    AboutForm& aboutForm_;
    OptionsMenu* options_ = nullptr;
    std::function<void(const std::string&)> open_;
};

}  // namespace windows
