// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/device_menu.h"

#include "frontend/window_texts.h"
#include "windows/platform/manual_forward.h"
#include "windows/platform/wide_text.h"
#include "windows/virtual_keys.h"

namespace windows {

using winplatform::widen;

namespace {

using frontend::Command;

// The items in order; a separator where there is no command.
struct Item {
    Command command;
    const char* caption;
};
constexpr Item kItems[] = {
    {Command::About, frontend::kMenuAbout},       {Command::None, nullptr},
    {Command::Readme, frontend::kMenuReadme},     {Command::Whatsnew, frontend::kMenuWhatsnew},
    {Command::None, nullptr},                     {Command::Manual, frontend::kMenuManual},
    {Command::None, nullptr},                     {Command::Exit, frontend::kMenuExit},
};

// The item's caption and, after a tab, its key as Windows names it: the
// menu's keys cannot be rebound, so the table's default is the key.
std::wstring itemText(const Item& item) {
    std::wstring text = widen(item.caption);
    const auto key = virtualKey(frontend::actionFor(item.command)->keys);
    const std::wstring name = key ? keyName(*key) : std::wstring();
    if (!name.empty()) text += L'\t' + name;
    return text;
}

}  // namespace

DeviceMenu::DeviceMenu(AboutForm& aboutForm, std::function<void(const std::string&)> open)
    : PM_Menu(CreatePopupMenu()), aboutForm_(aboutForm), open_(std::move(open)) {
    for (const Item& item : kItems) {
        if (item.command == Command::None) AppendMenuW(PM_Menu, MF_SEPARATOR, 0, nullptr);
        else AppendMenuW(PM_Menu, MF_STRING, static_cast<UINT_PTR>(item.command), itemText(item).c_str());
    }
    // The default item is drawn bold.
    SetMenuDefaultItem(PM_Menu, static_cast<UINT>(Command::About), FALSE);
}

DeviceMenu::~DeviceMenu() {
    // Options is destroyed by its owner, not with this menu.
    if (options_) RemoveMenu(PM_Menu, static_cast<UINT>(GetMenuItemCount(PM_Menu) - 1), MF_BYPOSITION);
    DestroyMenu(PM_Menu);
}

void DeviceMenu::addOptions(OptionsMenu& options) {
    AppendMenuW(PM_Menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(PM_Menu, MF_POPUP, reinterpret_cast<UINT_PTR>(options.handle()), L"Options");
    options_ = &options;
}

void DeviceMenu::popup(HWND owner, POINT at) {
    if (options_) options_->refresh();
    // The menu closes when the user clicks elsewhere only if its owner is the foreground window.
    SetForegroundWindow(owner);
    const UINT picked = TrackPopupMenu(PM_Menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, owner,
                                       nullptr);
    PostMessageW(owner, WM_NULL, 0, 0);
    if (!options_ || !options_->run(picked)) run(static_cast<Command>(picked));
}

void DeviceMenu::run(Command command) {
    switch (command) {
        case Command::About: return PM_1AboutClick();
        case Command::Readme: return PM_3ReadmeClick();
        case Command::Whatsnew: return PM_4WhatsnewClick();
        case Command::Manual: return PM_6InstructClick();
        case Command::Exit: return PM_8ExitClick();
        default: return;
    }
}

// Not modal: the device goes on playing beside it.
void DeviceMenu::PM_1AboutClick() { aboutForm_.show(); }
void DeviceMenu::PM_3ReadmeClick() { open_(".\\readme.txt"); }
void DeviceMenu::PM_4WhatsnewClick() { open_(".\\whatsnew.txt"); }
// An open manual comes forward, wherever it was started from, rather than a second one.
void DeviceMenu::PM_6InstructClick() { winplatform::openOrBringManualForward(); }
// The loop ends at once: nothing is stored, a game in progress is not scored.
void DeviceMenu::PM_8ExitClick() { PostQuitMessage(0); }

}  // namespace windows
