// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window on Windows: a fixed frame with its caption and no box,
// the picture, the program's lines, the links and PLAY, the one way on (a
// click, or a key the bindings give to PLAY).
#include <windows.h>

#include <functional>
#include <string>

#include "frontend/input_bindings.h"
#include "lcd/catalogue.h"
#include "windows/embedded_pictures.h"
#include "windows/form_window.h"
#include "windows/window_paint.h"

namespace windows {

class SplashForm final : public FormWindow {
public:
    // `open` opens a link; `play` is PLAY's, after which the splash hides.
    SplashForm(HINSTANCE instance, EmbeddedPictures& pictures, const frontend::InputBindings& bindings,
               std::function<void()> play, std::function<void(const std::string& link)> open);
    ~SplashForm();

    void show();

private:
    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) override;
    RECT scaled(const lcd::Rect& r) const { return windows::scaled(r, pixelRatio()); }
    HFONT font(int pixelSize, bool bold, bool underline) const {
        return arialFont(pixelSize, bold, underline, pixelRatio());
    }
    void paint();
    void drawPlay(const DRAWITEMSTRUCT& item);
    void pressPlay();
    // The link under a client point, if any.
    const char* linkAt(int x, int y) const;

    EmbeddedPictures& pictures_;
    const frontend::InputBindings& bindings_;
    std::function<void()> play_;
    std::function<void(const std::string&)> open_;
    HWND button_ = nullptr;
    HFONT buttonFont_ = nullptr;
};

}  // namespace windows
