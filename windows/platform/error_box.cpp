// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/error_box.h"

#include "windows/platform/wide_text.h"

namespace winplatform {

namespace {

// Queues error texts and shows them one after another from the message loop. deliver() only queues
// and wakes; in the program the wake posts kShowWaiting to poster_, whose proc() finds the
// ErrorBox in the window's user data and calls showWaiting().
constexpr wchar_t kClass[] = L"KestruneErrorBoxes";
constexpr UINT kShowWaiting = WM_APP + 1;

}  // namespace

ErrorBox::ErrorBox(HINSTANCE instance)
    : ErrorBox([this] { PostMessageW(poster_, kShowWaiting, 0, 0); },
               [](HWND owner, const std::wstring& text, const std::wstring& caption, UINT style) {
                   MessageBoxW(owner, text.c_str(), caption.c_str(), style);
               }) {
    WNDCLASSW type{};
    type.lpfnWndProc = proc;
    type.hInstance = instance;
    type.lpszClassName = kClass;
    RegisterClassW(&type);
    poster_ = CreateWindowExW(0, kClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    // Messages sent while the window is being created find no pointer yet, so proc() passes them
    // to DefWindowProcW.
    SetWindowLongPtrW(poster_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

ErrorBox::ErrorBox(std::function<void()> wake, Show show) : wake_(std::move(wake)), show_(std::move(show)) {}

ErrorBox::~ErrorBox() {
    if (poster_) DestroyWindow(poster_);
}

void ErrorBox::deliver(const std::string& text, platform::Recurrence recurrence) {
    if (queue_.add(text, recurrence)) wake_();
}

void ErrorBox::showWaiting() {
    while (const auto text = queue_.next()) {
        if (modal) modal(true);
        show_(owner ? owner() : nullptr, widen(*text), widen(platform::kApplicationTitle), MB_OK | MB_ICONERROR);
        if (modal) modal(false);
        // Until this call the queue takes the box as open, so a showWaiting() run from the box's
        // own message loop shows nothing, and this loop shows the text later.
        queue_.closed();
    }
}

LRESULT CALLBACK ErrorBox::proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* box = reinterpret_cast<ErrorBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (box && message == kShowWaiting) {
        box->showWaiting();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace winplatform
