// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Options menu's "Keys..." on Windows, as on Linux: every action the
// player may bind with what works it now (a list view in report view);
// choose one, Change... (or double-click it, or Return), press a key or a pad
// button, see at once why it cannot have it, Keep it or Cancel; or Restore
// defaults. The menu's own keys are listed below, and where the changes are
// kept. Made hidden once; closing it (or Esc) only hides it.
#include <windows.h>

#include <functional>
#include <string>

#include "frontend/keys_dialog.h"
#include "frontend/rebinding.h"
#include "windows/form_window.h"

namespace windows {

class KeysWindow final : public FormWindow {
public:
    // `kept`: after each change, for the program to use and write it.
    KeysWindow(HINSTANCE instance, HWND owner, frontend::Rebinding& rebinding, const std::string& settingsPath,
               std::function<void()> kept);
    ~KeysWindow();

    // Keys...: shown, or brought forward where it is.
    void show();
    // A pad's button went down; taken while an input is awaited.
    bool padButton(int button);
    bool listening() const { return dialog_.listening(); }

private:
    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND child(const wchar_t* type, const wchar_t* text, DWORD style, int id);
    void layOut();
    LRESULT notified(const NMHDR& note);
    void clicked(int id);
    void key(WPARAM wParam, LPARAM lParam);
    void listen();
    void keep();
    void cancel();
    void restoreDefaults();
    void refresh();

    frontend::Rebinding& rebinding_;
    frontend::KeysDialog dialog_;
    HFONT font_ = nullptr;
    HWND list_;
    HWND status_;
    HWND change_;
    HWND keep_;
    HWND cancel_;
    HWND defaults_;
    HWND footer_;
};

}  // namespace windows
