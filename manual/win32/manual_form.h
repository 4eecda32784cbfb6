// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Manual.exe's window: the page drawn at build time, shown at the screen's
// scale from the strips drawn nearest above it, scrolled by the wheel, the
// keys and the scroll bar; Esc closes it.
#include <windows.h>

#include "manual/win32/page_scroll.h"
#include "windows/embedded_pictures.h"

namespace manualpages {

class ManualForm {
public:
    ManualForm(HINSTANCE instance, windows::EmbeddedPictures& strips);
    // Made and shown at its designed size, fitted into the screen's free area.
    bool create(int show);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT handle(UINT message, WPARAM w, LPARAM l);
    void fitWindow();
    void viewResized();
    void scrolled(bool moved);
    void onScrollBar(int request);
    void onKey(WPARAM key);
    void paint();
    double ratio() const { return dpi_ / 96.0; }
    int toScreen(int pagePixels) const;

    HINSTANCE instance_;
    windows::EmbeddedPictures& strips_;
    HWND window_ = nullptr;
    UINT dpi_ = 96;
    int strips1x_ = 0;
    PageScroll scroll_;
    int wheel_ = 0;
};

}  // namespace manualpages
