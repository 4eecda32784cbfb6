// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/screenshot.h"

#include <cstring>

#include "frontend/screenshot_text.h"
#include "windows/platform/new_file.h"
#include "windows/platform/wide_text.h"

namespace windows {

namespace {

// Copies the window's picture into memory on the calling thread, then passes it to a saving thread
// that encodes it, writes it and posts kSaved to this object's message window. The handler joins
// the thread before it reads the result line, so that line needs no lock. The saving flag stays
// set from the start of a save until that join, which keeps it to one thread at a time.
constexpr wchar_t kClass[] = L"KestruneScreenshots";
constexpr UINT kSaved = WM_APP + 1;

// Runs on the saving thread: the PNG's bytes, then the folders in turn.
std::string save(const Shot& shot, const std::vector<std::filesystem::path>& folders, const std::string& stem) {
    std::vector<std::string> shown;
    for (const auto& folder : folders) shown.push_back(winplatform::narrow(folder.wstring()));
    // With no folders the encoding is skipped and an empty string stands in, so the outcome is
    // worded by saveInFirstFolder and not as a picture that could not be made.
    const std::optional<std::string> png = shown.empty() ? std::string() : pngOf(shot);
    if (!png) return frontend::kScreenshotNotMade;
    return frontend::saveInFirstFolder(shown, [&](const std::string& folder) {
        const winplatform::NewFile file = winplatform::writeNewFile(winplatform::widen(folder), stem, ".png", *png);
        return frontend::SavedFile{file.path.empty() ? std::string() : winplatform::narrow(file.path.wstring()), file.error};
    });
}

}  // namespace

std::tm localNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    std::tm local{};
    // std::tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2.
    local.tm_year = now.wYear - 1900;
    local.tm_mon = now.wMonth - 1;
    local.tm_mday = now.wDay;
    local.tm_hour = now.wHour;
    local.tm_min = now.wMinute;
    local.tm_sec = now.wSecond;
    return local;
}

Screenshots::Screenshots(HINSTANCE instance, HWND window, Draw draw, Folders folders, Tell tell)
    : shown_(window), draw_(std::move(draw)), folders_(std::move(folders)), tell_(std::move(tell)) {
    WNDCLASSW type{};
    type.hInstance = instance;
    type.lpszClassName = kClass;
    // A window for messages only: the saving thread's word comes through it.
    FormWindow::create(type, 0, "", 0, HWND_MESSAGE, 0, 0);
}

Screenshots::~Screenshots() {
    // The thread uses this object's members, and destroying a std::thread that is still joinable
    // would end the program.
    if (thread_.joinable()) thread_.join();
}

// Leaves bgr empty when the bitmap cannot be made; take() checks for that before saving.
Shot Screenshots::shot() const {
    RECT whole;
    GetClientRect(shown_, &whole);
    Shot shot{static_cast<int>(whole.right), static_cast<int>(whole.bottom), {}};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = shot.width;
    info.bmiHeader.biHeight = -shot.height;  // top-down, as the PNG's rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(shown_);
    HDC dc = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP canvas = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(shown_, screen);
    if (canvas && bits) {
        HGDIOBJ was = SelectObject(dc, canvas);
        draw_(dc, whole);
        // GDI may batch its drawing, so it must be flushed before the bits are read directly.
        GdiFlush();
        // A DIB's rows are padded to four bytes, as the shot's.
        const auto* from = static_cast<const unsigned char*>(bits);
        // For 101 by 10 pixels a row holds 303 bytes, padded to 304, so 3040 bytes are copied.
        shot.bgr.assign(from, from + static_cast<std::size_t>(shot.stride()) * shot.height);
        // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
        SelectObject(dc, was);
    }
    if (canvas) DeleteObject(canvas);
    DeleteDC(dc);
    return shot;
}

void Screenshots::take(const std::tm& now) {
    // Also guards the assignment to thread_ below, which would end the program if the earlier
    // thread were not yet joined.
    if (saving_) return;
    Shot picture = shot();
    saving_ = true;
    thread_ = std::thread([this, picture = std::move(picture), stem = frontend::screenshotStem(now)] {
        line_ = picture.bgr.empty() ? std::string(frontend::kScreenshotNotMade) : save(picture, folders_(), stem);
        // Posted last, once line_ is written, as the handler waits in join() for this thread to
        // end.
        PostMessageW(window_, kSaved, 0, 0);
    });
}

LRESULT Screenshots::message(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kSaved) return byDefault(message, wParam, lParam);
    // The thread has told its last: joined, its line is ours.
    thread_.join();
    saving_ = false;
    // An empty std::function would throw when called, so Tell may be left out.
    if (tell_) tell_(line_);
    return 0;
}

}  // namespace windows
