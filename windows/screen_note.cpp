// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/screen_note.h"

#include <algorithm>
#include <cmath>

#include "windows/platform/wide_text.h"
#include "windows/window_paint.h"

namespace windows {

namespace {

constexpr wchar_t kClass[] = L"KestruneNote";
constexpr UINT_PTR kGone = 1;
// In logical pixels, as on Linux: the margin around the note and inside it, its widest, its letters, its corners.
constexpr int kMargin = 8;
constexpr int kPaddingX = 10;
constexpr int kPaddingY = 6;
constexpr int kWidest = 560;
constexpr int kLetters = 12;
constexpr int kCorner = 12;
// Dark, in the window's own small type: over the case it reads as a passing label, not as a dialog.
constexpr COLORREF kBackground = RGB(24, 26, 30);
constexpr COLORREF kText = RGB(0xF2, 0xEF, 0xE6);
constexpr UINT kFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;

int at(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

}  // namespace

ScreenNote::ScreenNote(HINSTANCE instance, HWND window) : device_(window) {
    WNDCLASSW type{};
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_HAND);
    type.lpszClassName = kClass;
    FormWindow::create(type, 0, "", WS_CHILD, window, 0, 0);
}

ScreenNote::~ScreenNote() {
    if (font_) DeleteObject(font_);
}

void ScreenNote::say(const std::string& line, bool once) {
    if (!lines_.add(line, once)) return;
    place();
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(window_, nullptr, TRUE);
    // A note added to a shown note gives the reader its time again.
    if (IsWindowVisible(device_)) SetTimer(window_, kGone, frontend::NoteLines::kShownForMs, nullptr);
}

void ScreenNote::windowShown() {
    if (lines_.empty()) return;
    place();
    SetTimer(window_, kGone, frontend::NoteLines::kShownForMs, nullptr);
}

void ScreenNote::windowResized() {
    if (!lines_.empty()) place();
}

void ScreenNote::dismiss() {
    KillTimer(window_, kGone);
    lines_.clear();
    ShowWindow(window_, SW_HIDE);
}

void ScreenNote::place() {
    const double ratio = pixelRatio();
    if (!font_ || fontRatio_ != ratio) {
        if (font_) DeleteObject(font_);
        font_ = arialFont(kLetters, false, false, ratio);
        fontRatio_ = ratio;
    }
    RECT window;
    GetClientRect(device_, &window);
    const int width = std::min(at(kWidest, ratio), static_cast<int>(window.right) - 2 * at(kMargin, ratio));
    RECT text{0, 0, width - 2 * at(kPaddingX, ratio), 0};
    HDC dc = GetDC(window_);
    HGDIOBJ was = SelectObject(dc, font_);
    DrawTextW(dc, winplatform::widen(lines_.text()).c_str(), -1, &text, kFormat | DT_CALCRECT);
    SelectObject(dc, was);
    ReleaseDC(window_, dc);
    const int height = std::min(static_cast<int>(text.bottom) + 2 * at(kPaddingY, ratio),
                                static_cast<int>(window.bottom) - 2 * at(kMargin, ratio));
    SetWindowPos(window_, nullptr, (window.right - width) / 2, at(kMargin, ratio), width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Rounded, as a label; the window owns the region from here on.
    const int corner = at(kCorner, ratio);
    SetWindowRgn(window_, CreateRoundRectRgn(0, 0, width + 1, height + 1, corner, corner), TRUE);
}

void ScreenNote::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    RECT whole;
    GetClientRect(window_, &whole);
    HBRUSH background = CreateSolidBrush(kBackground);
    FillRect(dc, &whole, background);
    DeleteObject(background);
    const double ratio = pixelRatio();
    RECT text{at(kPaddingX, ratio), at(kPaddingY, ratio), whole.right - at(kPaddingX, ratio),
              whole.bottom - at(kPaddingY, ratio)};
    HGDIOBJ was = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kText);
    DrawTextW(dc, winplatform::widen(lines_.text()).c_str(), -1, &text, kFormat);
    SelectObject(dc, was);
    EndPaint(window_, &ps);
}

LRESULT ScreenNote::message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: paint(); return 0;
        case WM_ERASEBKGND: return 1;  // every pixel is painted
        // Never the keyboard: a click leaves the focus where it was.
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        // The click is the note's, its release too: the device beneath sees neither.
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN: return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: dismiss(); return 0;
        case WM_TIMER:
            if (wParam == kGone) dismiss();
            return 0;
    }
    return byDefault(message, wParam, lParam);
}

}  // namespace windows
