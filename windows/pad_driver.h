// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the XInput pads in the message loop without costing an idle program
// anything: while a pad is plugged in it is read every kPollMs; with none,
// nothing runs until Windows says a device came or went (WM_DEVICECHANGE, to
// a message-only window of its own that asked for them), and then a pad is
// looked for kLooks times, kLookSoonMs apart.
#include <windows.h>

#include "windows/form_window.h"
#include "windows/xinput_pads.h"

namespace windows {

class PadDriver final : public FormWindow {
public:
    PadDriver(HINSTANCE instance, const frontend::InputBindings& bindings, PadReader read, XInputPads::KeyEvent event);
    ~PadDriver();

    static constexpr UINT kPollMs = 8;
    // A pad may reach XInput a moment after its device node: looked for again
    // this soon, for about two seconds.
    static constexpr UINT kLookSoonMs = 250;
    static constexpr int kLooks = 8;

    void setBindings(const frontend::InputBindings& bindings) { pads_.setBindings(bindings); }
    // A button went down, whatever it is bound to (Keys... waiting for one).
    XInputPads::ButtonDown onButtonDown;
    // The period of the reads now: kPollMs with a pad, kLookSoonMs just after
    // a device came, else 0, none (for tests and benchmarks).
    UINT period() const { return period_; }

private:
    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) override;
    void poll();
    void every(UINT ms);

    XInputPads pads_;
    XInputPads::KeyEvent event_;
    UINT period_ = 0;
    int looksLeft_ = 0;
    HDEVNOTIFY notifications_ = nullptr;
};

}  // namespace windows
