// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window of ours: Windows hands its messages to the object that made it,
// found through the pointer the window keeps from its creation on.
#include <windows.h>

#include <string_view>

namespace windows {

class FormWindow {
public:
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    HWND handle() const { return window_; }
    // Screen pixels per logical pixel on the window's monitor.
    double pixelRatio() const { return GetDpiForWindow(window_) / 96.0; }

protected:
    FormWindow() = default;
    // The window goes first; its last messages find no object any more.
    ~FormWindow();
    // Registers `type` with this procedure and makes the window, at 0, 0 and
    // hidden. Called from the constructor of the window's own class, whose
    // object serves the messages of its creation already.
    void create(WNDCLASSW type, DWORD exStyle, std::string_view caption, DWORD style, HWND owner, int width,
                int height);
    // A message of the window's; DefWindowProcW's answer where it is not its own.
    virtual LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    LRESULT byDefault(UINT message, WPARAM wParam, LPARAM lParam) const {
        return DefWindowProcW(window_, message, wParam, lParam);
    }

    HWND window_ = nullptr;

private:
    static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace windows
