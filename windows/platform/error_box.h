// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error box on Windows: MessageBoxW with the application's title as
// caption, an error icon and OK. Shown after the failing handler has
// returned: a report only queues its text and asks the shell to come back
// (a posted message), and the shell then calls showWaiting(). One box on
// screen at a time, never the same text twice on screen or in the queue,
// and a recurring failure once per run.
#include <windows.h>

#include <deque>
#include <functional>
#include <set>
#include <string>

#include "platform/error_sink.h"

namespace winplatform {

class ErrorBox final : public platform::ErrorSink {
public:
    // The box itself: text, caption and style, as MessageBoxW takes them.
    using Show = std::function<void(const std::wstring& text, const std::wstring& caption, UINT style)>;
    // MessageBoxW, owned by `owner` (the device window, or none).
    static Show messageBox(HWND owner);

    // `wake` asks the shell to call showWaiting() once the handler has
    // returned, e.g. PostMessageW to its window.
    ErrorBox(std::function<void()> wake, Show show);

    // Shows each waiting text in turn; does nothing while a box is open
    // (a timer's handler may report meanwhile: its text waits its turn).
    void showWaiting();

private:
    void deliver(const std::string& text, platform::Recurrence recurrence) override;

    std::function<void()> wake_;
    Show show_;
    std::deque<std::string> waiting_;
    std::set<std::string> toldOnce_;
    std::string onScreen_;
    bool showing_ = false;
};

}  // namespace winplatform
