// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A discreet note over the top of the device window: short lines of news (a
// setting that was refused, where a screenshot went). A child window of the
// device's that goes away by itself after some seconds, or at a click on it,
// and never takes the keyboard or stops the play; hidden, the device window
// is painted as without it.
#include <windows.h>

#include <string>

#include "frontend/note_lines.h"
#include "windows/form_window.h"

namespace windows {

class ScreenNote final : public FormWindow {
public:
    ScreenNote(HINSTANCE instance, HWND window);
    ~ScreenNote();

    // Adds a line to the note and shows it, for its seconds from now (or
    // from when the window is shown). A line already said in this run is
    // not said again, when `once` is set.
    void say(const std::string& line, bool once = true);
    // The device window was shown: the seconds of a note waiting for it count from now.
    void windowShown();
    // The device window has a new size: the note keeps to its top, centred.
    void windowResized();

private:
    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) override;
    void dismiss();
    // At the top of the window, centred, no wider than a line is read, as high as its lines.
    void place();
    void paint();

    HWND device_;
    HFONT font_ = nullptr;
    double fontRatio_ = 0;  // the pixel ratio the font was made for
    frontend::NoteLines lines_;
};

}  // namespace windows
