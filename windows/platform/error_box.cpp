// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/error_box.h"

#include <algorithm>

#include "windows/platform/wide_text.h"

namespace winplatform {

ErrorBox::Show ErrorBox::messageBox(HWND owner) {
    return [owner](const std::wstring& text, const std::wstring& caption, UINT style) {
        MessageBoxW(owner, text.c_str(), caption.c_str(), style);
    };
}

ErrorBox::ErrorBox(std::function<void()> wake, Show show) : wake_(std::move(wake)), show_(std::move(show)) {}

void ErrorBox::deliver(const std::string& text, platform::Recurrence recurrence) {
    if (recurrence == platform::Recurrence::OncePerRun && !toldOnce_.insert(text).second) return;
    if (showing_ && text == onScreen_) return;
    if (std::find(waiting_.begin(), waiting_.end(), text) != waiting_.end()) return;
    waiting_.push_back(text);
    wake_();
}

void ErrorBox::showWaiting() {
    if (showing_) return;
    showing_ = true;
    while (!waiting_.empty()) {
        onScreen_ = waiting_.front();
        waiting_.pop_front();
        show_(widen(platform::errorBoxText(onScreen_)), widen(platform::kApplicationTitle), MB_OK | MB_ICONERROR);
    }
    onScreen_.clear();
    showing_ = false;
}

}  // namespace winplatform
