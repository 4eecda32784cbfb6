// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screenshot key's work on Windows: the device window as it is shown,
// at its size on the screen, saved as a PNG named for the moment in the
// first of the folders that takes it. The picture is taken on the window's
// thread; it is encoded and written on a thread of its own, so the game
// keeps its pace, and the result is told back on the window's thread.
#include <windows.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "windows/form_window.h"
#include "windows/png_file.h"

namespace windows {

class Screenshots final : public FormWindow {
public:
    // Paints the window's own picture (without what lies over it, such as a
    // note) into `dc`, a memory DC of the window's size.
    using Draw = std::function<void(HDC dc, const RECT& whole)>;
    // The folders to try in turn; asked on the saving thread, as asking may take a while.
    using Folders = std::function<std::vector<std::filesystem::path>()>;
    // The line that tells where a shot went, or why it was not saved.
    using Tell = std::function<void(const std::string& line)>;

    Screenshots(HINSTANCE instance, HWND window, Draw draw, Folders folders, Tell tell);
    // A shot being saved is finished first.
    ~Screenshots();

    // Takes the window as it is now and saves it as "Kestrune <date>
    // <time>.png", never over an earlier file. While one is being saved, a
    // new press is dropped: the shot underway is the one it asked for.
    void take(const std::tm& now);
    bool saving() const { return saving_; }

private:
    LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) override;
    Shot shot() const;

    HWND shown_;
    Draw draw_;
    Folders folders_;
    Tell tell_;
    std::thread thread_;
    std::string line_;  // the saving thread's, until it tells it is done
    bool saving_ = false;
};

// The local time now, from the system's clock, for a shot's name.
std::tm localNow();

}  // namespace windows
