// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the XInput pads in the message loop without costing an idle program
// anything worth measuring: while a pad is plugged in it is read every
// kPollMs; with none, a pad is looked for every kLookMs only, and at once
// when Windows says a device came or went (WM_DEVICECHANGE, to a
// message-only window of its own that asked for them).
#include <windows.h>

#include "windows/form_window.h"
#include "windows/xinput_pads.h"

namespace windows {

class PadDriver final : public FormWindow {
public:
    PadDriver(HINSTANCE instance, const frontend::InputBindings& bindings, PadReader read, XInputPads::KeyEvent event);
    ~PadDriver();

    static constexpr UINT kPollMs = 8;
    static constexpr UINT kLookMs = 2000;
    // A pad may reach XInput a moment after its device node: looked for again this soon.
    static constexpr UINT kLookSoonMs = 250;

    void setBindings(const frontend::InputBindings& bindings) { pads_.setBindings(bindings); }
    // A button went down, whatever it is bound to (Keys... waiting for one).
    XInputPads::ButtonDown onButtonDown;
    // The period of the reads now: kPollMs with a pad, else kLookMs (for tests and benchmarks).
    UINT period() const { return period_; }

private:
    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) override;
    void poll();
    void every(UINT ms);

    XInputPads pads_;
    XInputPads::KeyEvent event_;
    UINT period_ = 0;
    HDEVNOTIFY notifications_ = nullptr;
};

}  // namespace windows
