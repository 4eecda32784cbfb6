// SPDX-License-Identifier: GPL-3.0-or-later
#include "manual/win32/manual_form.h"

#include <algorithm>
#include <cmath>

#include "frontend/picture_scales.h"
#include "frontend/window_texts.h"
#include "manual/win32/page_strips.h"
#include "windows/picture_resources.h"
#include "windows/platform/manual_forward.h"
#include "windows/platform/wide_text.h"

namespace manualpages {
namespace {

// The Linux manual's designed window, in the page's pixels.
constexpr int kDesignedHeight = 720;

// Shows the manual as a scrolling column of ready-drawn picture strips embedded in the program.
// The constructor measures the page from its strips, create opens the window, and from then on
// messages drive everything: keys, wheel and scroll bar move scroll_, and a move updates the bar
// and asks for a repaint, which draws the strips in view. Scroll positions and sizes are kept in
// unscaled page pixels and turned into screen pixels only through ratio(), so a change of DPI
// leaves the reading position meaningful.
bool stripExists(HINSTANCE instance, std::size_t scaleIndex, int strip) {
    return FindResourceW(instance, MAKEINTRESOURCEW(windows::pictureResource(scaleIndex, strip)),
                         MAKEINTRESOURCEW(10) /* RT_RCDATA */) != nullptr;
}

}  // namespace

ManualForm::ManualForm(HINSTANCE instance, windows::EmbeddedPictures& strips) : instance_(instance), strips_(strips) {
    while (stripExists(instance_, 0, strips1x_)) ++strips1x_;
    // Every strip is as tall but the last, which is measured.
    const windows::Picture* last = strips1x_ ? strips_.picture(0, strips1x_ - 1, 0, 0) : nullptr;
    // Five strips make four full heights plus the measured last one. The view's height stays 0
    // until the window reports its size.
    scroll_.setSizes(last ? (strips1x_ - 1) * kStripHeight + last->height : 0, 0);
}

bool ManualForm::create(int show) {
    WNDCLASSEXW type{};
    type.cbSize = sizeof(type);
    type.lpfnWndProc = procedure;
    type.hInstance = instance_;
    type.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(windows::kIconResource));
    type.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    type.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    type.lpszClassName = winplatform::kManualWindowClass;
    if (!RegisterClassExW(&type)) return false;
    const std::wstring title = winplatform::widen(std::string(frontend::kSplashTitle) + " - Manual");
    // The last argument hands this object to procedure, which receives it with WM_NCCREATE.
    window_ = CreateWindowExW(0, winplatform::kManualWindowClass, title.c_str(), WS_OVERLAPPEDWINDOW | WS_VSCROLL,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance_, this);
    if (!window_) return false;
    // The DPI must be known before fitWindow, which scales by it. Showing comes last, so the
    // window appears already fitted.
    dpi_ = GetDpiForWindow(window_);
    fitWindow();
    ShowWindow(window_, show);
    return true;
}

// The designed size at the window's scale, the page's width beside the
// scroll bar, moved and shrunk into its screen's free area if need be.
void ManualForm::fitWindow() {
    // The scroll bar's width is added by hand because AdjustWindowRectExForDpi leaves it out.
    RECT frame{0, 0, toScreen(kPageWidth) + GetSystemMetricsForDpi(SM_CXVSCROLL, dpi_), toScreen(kDesignedHeight)};
    AdjustWindowRectExForDpi(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0, dpi_);
    RECT placed{};
    GetWindowRect(window_, &placed);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& area = monitor.rcWork;
    const int width = std::min<int>(frame.right - frame.left, area.right - area.left);
    const int height = std::min<int>(frame.bottom - frame.top, area.bottom - area.top);
    // The width is already cut to the free area, so the upper bound cannot fall below the lower.
    // In an area from 0 to 1920, a window 900 wide at 1200 moves to 1020.
    const int left = std::clamp<int>(placed.left, area.left, area.right - width);
    const int top = std::clamp<int>(placed.top, area.top, area.bottom - height);
    SetWindowPos(window_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

int ManualForm::toScreen(int pagePixels) const { return static_cast<int>(std::lround(pagePixels * ratio())); }

LRESULT CALLBACK ManualForm::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<ManualForm*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    // Messages sent before WM_NCCREATE find no form yet and get the default handling.
    auto* form = reinterpret_cast<ManualForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form ? form->handle(message, w, l) : DefWindowProcW(window, message, w, l);
}

LRESULT ManualForm::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_SIZE:
            viewResized();
            return 0;
        case WM_DPICHANGED: {
            // Set before the window is resized, since the WM_SIZE that follows already computes
            // with the new ratio.
            dpi_ = HIWORD(w);
            const RECT* suggested = reinterpret_cast<const RECT*>(l);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            // Needed even if the suggested size equals the old one, when no WM_SIZE comes.
            viewResized();
            return 0;
        }
        case WM_VSCROLL:
            onScrollBar(LOWORD(w));
            return 0;
        case WM_MOUSEWHEEL: {
            UINT lines = 3;
            SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
            // Fine wheels send parts of a notch; they add up.
            wheel_ += GET_WHEEL_DELTA_WPARAM(w);
            // A notch is 120: three turns of 50 add up to 150, giving one notch and leaving 30 for
            // the next message.
            const int notches = wheel_ / WHEEL_DELTA;
            wheel_ -= notches * WHEEL_DELTA;
            // Turning away from the user is positive but scrolls up, hence the minus. The page
            // setting is a special value, not a line count, so it is tested first.
            scrolled(lines == WHEEL_PAGESCROLL ? scroll_.pages(-notches) : scroll_.lines(-notches * static_cast<int>(lines)));
            return 0;
        }
        case WM_KEYDOWN:
            onKey(w);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the page covers the view; what it leaves is filled in painting
        case WM_PAINT:
            paint();
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window_, message, w, l);
    }
}

void ManualForm::viewResized() {
    RECT client{};
    GetClientRect(window_, &client);
    scroll_.setSizes(scroll_.pageHeight(), static_cast<int>(std::floor(client.bottom / ratio())));
    // A resize changes the bar's page size and the picture even where the top stays put, so the
    // update is forced.
    scrolled(true);
}

void ManualForm::scrolled(bool moved) {
    if (!moved) return;
    SCROLLINFO bar{};
    bar.cbSize = sizeof(bar);
    bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The bar's range includes its end: a page of 5000 in a view of 700 gives 4999, and the thumb
    // stops at 4300.
    bar.nMax = std::max(scroll_.pageHeight() - 1, 0);
    bar.nPage = static_cast<UINT>(scroll_.viewHeight());
    bar.nPos = scroll_.top();
    SetScrollInfo(window_, SB_VERT, &bar, TRUE);
    InvalidateRect(window_, nullptr, FALSE);
}

void ManualForm::onScrollBar(int request) {
    switch (request) {
        case SB_LINEUP: scrolled(scroll_.lines(-1)); break;
        case SB_LINEDOWN: scrolled(scroll_.lines(1)); break;
        case SB_PAGEUP: scrolled(scroll_.pages(-1)); break;
        case SB_PAGEDOWN: scrolled(scroll_.pages(1)); break;
        case SB_TOP: scrolled(scroll_.moveTo(0)); break;
        case SB_BOTTOM: scrolled(scroll_.moveTo(scroll_.lowestTop())); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO bar{};
            bar.cbSize = sizeof(bar);
            // The position carried by the message has only 16 bits; this one has 32.
            bar.fMask = SIF_TRACKPOS;
            GetScrollInfo(window_, SB_VERT, &bar);
            scrolled(scroll_.moveTo(bar.nTrackPos));
            break;
        }
        default: break;
    }
}

void ManualForm::onKey(WPARAM key) {
    switch (key) {
        case VK_ESCAPE: DestroyWindow(window_); break;
        case VK_UP: scrolled(scroll_.lines(-1)); break;
        case VK_DOWN: scrolled(scroll_.lines(1)); break;
        case VK_PRIOR: scrolled(scroll_.pages(-1)); break;
        case VK_NEXT: scrolled(scroll_.pages(1)); break;
        case VK_HOME: scrolled(scroll_.moveTo(0)); break;
        case VK_END: scrolled(scroll_.moveTo(scroll_.lowestTop())); break;
        default: break;
    }
}

// Each strip in view, drawn from the scale at or above the screen's (or the
// largest drawn), copied as it is where the scales agree.
void ManualForm::paint() {
    PAINTSTRUCT ps;
    HDC target = BeginPaint(window_, &ps);
    RECT client{};
    GetClientRect(window_, &client);
    const std::size_t scaleIndex = drawnScaleFor(ratio());
    HDC source = CreateCompatibleDC(target);
    SetStretchBltMode(target, HALFTONE);
    SetBrushOrgEx(target, 0, 0, nullptr);
    const int pageRight = toScreen(kPageWidth);
    int drawnTo = 0;
    // With strips of 100 and the top at 250, drawing starts with strip 2 at -50, partly above the
    // view.
    for (int strip = scroll_.top() / kStripHeight; strip < strips1x_; ++strip) {
        const int top = toScreen(strip * kStripHeight - scroll_.top());
        if (top >= client.bottom) break;
        const windows::Picture* picture = strips_.picture(scaleIndex, strip, 0, 0);  // at its drawn size
        if (!picture) continue;
        const double pictureScale = frontend::kPictureScales[scaleIndex];
        // From the strip's own scale to page pixels, then to the screen: 300 rows drawn at 1.5 are
        // 200 page pixels, or 250 at a ratio of 1.25.
        const int height = toScreen(static_cast<int>(std::lround(picture->height / pictureScale)));
        HGDIOBJ before = SelectObject(source, picture->bitmap);
        if (picture->width == pageRight && picture->height == height)
            BitBlt(target, 0, top, pageRight, height, source, 0, 0, SRCCOPY);
        else
            StretchBlt(target, 0, top, pageRight, height, source, 0, 0, picture->width, picture->height, SRCCOPY);
        // A bitmap still selected here could not be selected elsewhere or deleted.
        SelectObject(source, before);
        drawnTo = top + height;
    }
    DeleteDC(source);
    // Beside and below the page, the page's own white.
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    const RECT beside{pageRight, 0, client.right, client.bottom};
    // Background erasing is switched off, so this must cover what the strips leave; with no strip
    // drawn it starts at 0.
    const RECT below{0, std::max(drawnTo, 0), pageRight, client.bottom};
    FillRect(target, &beside, white);
    if (below.top < below.bottom) FillRect(target, &below, white);
    EndPaint(window_, &ps);
}

}  // namespace manualpages
