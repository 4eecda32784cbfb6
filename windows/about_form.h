// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The author window on Windows: a dialog frame with only the close box at
// the screen's top-left, the framed photograph and five captions with their
// values. Made hidden once; closing it only hides it, and About shows the
// same window again. It belongs to the device window: no taskbar entry.
#include <windows.h>

#include "windows/embedded_pictures.h"
#include "windows/form_window.h"

namespace windows {

class AboutForm final : public FormWindow {
public:
    AboutForm(HINSTANCE instance, EmbeddedPictures& pictures, HWND owner);

    // About: shown, or brought forward where it is.
    void show();
    // The window follows the device window's zoom: every place, size and
    // letter `percent` / 100 times its design.
    void setZoom(int percent);

private:
    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Screen pixels per logical pixel of the design: the zoom on the monitor's scale.
    double ratio() const { return zoom_ * pixelRatio(); }
    void layOut();
    void paint();

    EmbeddedPictures& pictures_;
    double zoom_ = 1.0;
};

}  // namespace windows
