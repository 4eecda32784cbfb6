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

namespace windows {

class SplashForm {
public:
    // `open` opens a link; `play` is PLAY's, after which the splash hides.
    SplashForm(HINSTANCE instance, EmbeddedPictures& pictures, const frontend::InputBindings& bindings,
               std::function<void()> play, std::function<void(const std::string& link)> open);
    ~SplashForm();
    SplashForm(const SplashForm&) = delete;
    SplashForm& operator=(const SplashForm&) = delete;

    HWND handle() const { return window_; }
    void show();

private:
    static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    double pixelRatio() const;
    RECT scaled(const lcd::Rect& r) const;
    HFONT font(int pixelSize, bool bold, bool underline) const;
    void paint();
    void drawPlay(const DRAWITEMSTRUCT& item);
    void pressPlay();
    // The link under a client point, if any.
    const char* linkAt(int x, int y) const;

    EmbeddedPictures& pictures_;
    const frontend::InputBindings& bindings_;
    std::function<void()> play_;
    std::function<void(const std::string&)> open_;
    HWND window_ = nullptr;
    HWND button_ = nullptr;
    HFONT buttonFont_ = nullptr;
};

}  // namespace windows
