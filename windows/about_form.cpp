// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/about_form.h"

#include "frontend/about_layout.h"
#include "frontend/picture_scales.h"
#include "frontend/window_texts.h"
#include "windows/window_paint.h"

namespace windows {

namespace {

// Creates one dialog window, hidden, and from then on only shows, hides, resizes and repaints it.
// Design measures are multiplied by ratio(), so layOut() sizes the client area by the same factor
// paint() uses for the picture, the bevel and the texts. A new zoom or monitor scale goes through
// layOut(), which ends by invalidating the window, and the next WM_PAINT draws it at the new
// factor.
constexpr wchar_t kClass[] = L"KestruneAbout";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;  // the close box alone
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
constexpr COLORREF kCaptionColour = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kValueColour = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kBevelLight = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kBevelShadow = RGB(0x80, 0x80, 0x80);

void line(HDC dc, COLORREF colour, int x1, int y1, int x2, int y2) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ was = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    // The pen has to leave the DC before it is deleted: GDI does not delete an object that is
    // still selected.
    SelectObject(dc, was);
    DeleteObject(pen);
}

}  // namespace

AboutForm::AboutForm(HINSTANCE instance, EmbeddedPictures& pictures, HWND owner) : pictures_(pictures) {
    WNDCLASSW type{};
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    type.lpszClassName = kClass;
    // Created at 0 by 0, since layOut() needs the window's handle to ask for its DPI; it gives the
    // real size straight after.
    create(type, kExStyle, frontend::kAboutCaption, kStyle, owner, 0, 0);
    layOut();
}

void AboutForm::show() {
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
}

void AboutForm::setZoom(int percent) {
    zoom_ = percent / 100.0;
    layOut();
}

void AboutForm::layOut() {
    // The client at the design's size, the frame around it; the place stays the screen's top-left.
    RECT frame = scaled({0, 0, frontend::kAboutWidth, frontend::kAboutHeight}, ratio());
    // The frame is added outwards, so left and top turn negative and the full size is right - left
    // by bottom - top.
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, kExStyle, GetDpiForWindow(window_));
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // TRUE erases to the class's black brush first; paint() does not fill the background itself.
    InvalidateRect(window_, nullptr, TRUE);
}

void AboutForm::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    const double r = ratio();
    if (const Picture* photo = pictures_.about(frontend::pictureScaleFor(r)))
        drawPicture(dc, *photo, scaled(frontend::kAboutPhoto, r));
    // A raised frame: light along the top and left, shadow along the bottom and right.
    const RECT bevel = scaled(frontend::kAboutBevel, r);
    // A RECT's right and bottom lie one past its last pixel, and LineTo leaves out its end point.
    // With left 10 and right 110, the last column is 109 and the top line is drawn towards 110.
    const int right = bevel.right - 1;
    const int bottom = bevel.bottom - 1;
    line(dc, kBevelLight, bevel.left, bevel.top, right + 1, bevel.top);
    line(dc, kBevelLight, bevel.left, bevel.top, bevel.left, bottom + 1);
    line(dc, kBevelShadow, bevel.left, bottom, right + 1, bottom);
    line(dc, kBevelShadow, right, bevel.top, right, bottom + 1);
    HFONT caption = arialFont(frontend::kAboutTextPixels, false, false, r);
    HFONT value = arialFont(frontend::kAboutTextPixels, true, false, r);
    for (std::size_t i = 0; i < frontend::kAboutPlaces.size(); ++i) {
        // A caption keeps its left edge, a value its right edge, however long.
        drawText(dc, scaled(frontend::kAboutPlaces[i].caption, r), frontend::kAboutLines[i].caption, caption,
                 kCaptionColour, DT_LEFT);
        drawText(dc, scaled(frontend::kAboutPlaces[i].value, r), frontend::kAboutLines[i].value, value, kValueColour,
                 DT_RIGHT);
    }
    DeleteObject(caption);
    DeleteObject(value);
    EndPaint(window_, &ps);
}

LRESULT AboutForm::message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: paint(); return 0;
        // Handled here because the default for WM_CLOSE destroys the window, and show() needs it
        // again.
        case WM_CLOSE: ShowWindow(window_, SW_HIDE); return 0;
        case WM_KEYDOWN:
            // Esc closes it, as the close box does.
            if (wParam == VK_ESCAPE) ShowWindow(window_, SW_HIDE);
            return 0;
        case WM_DPICHANGED: layOut(); return 0;
    }
    return byDefault(message, wParam, lParam);
}

}  // namespace windows
