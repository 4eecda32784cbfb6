// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error box on Windows: MessageBoxW with the application's title, the
// error icon and OK, shown from the message loop after the failing handler
// has returned, in the order of frontend::ErrorQueue.
#include <windows.h>

#include <functional>

#include "frontend/error_queue.h"
#include "platform/error_sink.h"

namespace windows {

class MessageBoxSink final : public platform::ErrorSink {
public:
    explicit MessageBoxSink(HINSTANCE instance);
    ~MessageBoxSink() override;
    MessageBoxSink(const MessageBoxSink&) = delete;
    MessageBoxSink& operator=(const MessageBoxSink&) = delete;

    // The window the box belongs to: the one shown now.
    std::function<HWND()> owner;
    // The box's own loop runs while it is up: told when it starts and ends,
    // so that the game's time goes on meanwhile.
    std::function<void(bool up)> modal;

private:
    void deliver(const std::string& text, platform::Recurrence recurrence) override;
    void showNext();
    static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    frontend::ErrorQueue queue_;
    HWND poster_;  // a message-only window: the loop shows the boxes through it
};

}  // namespace windows
