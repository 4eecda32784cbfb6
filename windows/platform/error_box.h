// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error box on Windows: MessageBoxW with the application's title as
// caption, an error icon and OK, owned by the window shown now. Shown after
// the failing handler has returned: a report only queues its text (in the
// order of frontend::ErrorQueue) and asks the message loop to come back, and
// the loop then calls showWaiting(). The box's own loop runs while it is up:
// the shell is told, so that the game's time goes on meanwhile.
#include <windows.h>

#include <functional>
#include <string>

#include "frontend/error_queue.h"
#include "platform/error_sink.h"

namespace winplatform {

class ErrorBox final : public platform::ErrorSink {
public:
    // The box itself: owner, text, caption and style, as MessageBoxW takes them.
    using Show = std::function<void(HWND owner, const std::wstring& text, const std::wstring& caption, UINT style)>;

    // The program's: MessageBoxW, woken through a message-only window of its own.
    explicit ErrorBox(HINSTANCE instance);
    // `wake` asks the shell to call showWaiting() once the handler has returned.
    ErrorBox(std::function<void()> wake, Show show);
    ~ErrorBox() override;
    ErrorBox(const ErrorBox&) = delete;
    ErrorBox& operator=(const ErrorBox&) = delete;

    // The window the box belongs to: the one shown now.
    std::function<HWND()> owner;
    // Told as a box comes up (true) and goes (false).
    std::function<void(bool up)> modal;

    // Shows each waiting text in turn; does nothing while a box is open
    // (a timer's handler may report meanwhile: its text waits its turn).
    void showWaiting();

private:
    void deliver(const std::string& text, platform::Recurrence recurrence) override;
    static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::function<void()> wake_;
    Show show_;
    frontend::ErrorQueue queue_;
    HWND poster_ = nullptr;  // the program's message-only window
};

}  // namespace winplatform
