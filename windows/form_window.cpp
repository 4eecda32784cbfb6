// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/form_window.h"

#include "windows/platform/wide_text.h"

namespace windows {

using winplatform::widen;

// Ties a window to a C++ object: create() passes the object along, proc() stores it in the
// window's user data at WM_NCCREATE, and later messages go to its message(). The destructor clears
// that pointer before DestroyWindow, because the derived object is gone by then and message() is
// pure virtual here.
FormWindow::~FormWindow() {
    if (!window_) return;
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

void FormWindow::create(WNDCLASSW type, DWORD exStyle, std::string_view caption, DWORD style, HWND owner, int width,
                        int height) {
    type.lpfnWndProc = proc;
    // A second window of a class finds it registered already.
    RegisterClassW(&type);
    CreateWindowExW(exStyle, type.lpszClassName, widen(caption).c_str(), style, 0, 0, width, height, owner, nullptr,
                    type.hInstance, this);
}

LRESULT CALLBACK FormWindow::proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        form->window_ = window;
    }
    // Null for what arrives before WM_NCCREATE, such as WM_GETMINMAXINFO, and after the
    // destructor's clearing.
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form ? form->message(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace windows
