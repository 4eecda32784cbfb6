// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/splash_form.h"

#include <cmath>

#include "frontend/picture_scales.h"
#include "frontend/splash_layout.h"
#include "frontend/window_texts.h"
#include "windows/picture_resources.h"
#include "windows/virtual_keys.h"
#include "windows/platform/wide_text.h"

namespace windows {

using winplatform::widen;

namespace {

// Builds the splash window, paints it and turns its messages into two callbacks. The constructor
// makes the frame and the PLAY button; from then on message() receives what happens to them and
// calls paint, drawPlay, pressPlay or linkAt. A click on the button and a bound key both end in
// pressPlay, while a click on a link hands its target to open_. Painting and hit testing scale the
// same layout places by the same pixel ratio, so a link answers where it is drawn.
constexpr wchar_t kClass[] = L"KestruneSplash";
constexpr int kPlayId = 1;
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION;  // a caption, and no box of any kind
constexpr COLORREF kAqua = RGB(0x00, 0xFF, 0xFF);
constexpr COLORREF kLightText = RGB(0xF0, 0xF0, 0xF0);
constexpr COLORREF kDarkFace = RGB(0x3A, 0x3A, 0x3A);

struct Link {
    // A reference, not a copy: the place must outlive the table.
    const frontend::SplashText& place;
    // Both the words painted and the string given to open_.
    const char* target;
};
constexpr Link kLinks[] = {{frontend::kSplashMailText, frontend::kMailLink}, {frontend::kSplashWebText, frontend::kWebLink}};

}  // namespace

// The pictures and the bindings are kept by reference and must outlive the form.
SplashForm::SplashForm(HINSTANCE instance, EmbeddedPictures& pictures, const frontend::InputBindings& bindings,
                       std::function<void()> play, std::function<void(const std::string&)> open)
    : pictures_(pictures), bindings_(bindings), play_(std::move(play)), open_(std::move(open)) {
    WNDCLASSW type{};
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    type.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    type.lpszClassName = kClass;
    // Created with no size, because the scale is asked of the window itself and so needs one to
    // exist.
    create(type, 0, frontend::kSplashCaption, kStyle, nullptr, 0, 0);
    // Sized and centred on the primary screen at its scale.
    const double ratio = pixelRatio();
    RECT frame{0, 0, static_cast<LONG>(std::lround(frontend::kSplashWidth * ratio)),
               static_cast<LONG>(std::lround(frontend::kSplashHeight * ratio))};
    // Grows the client size by the caption and borders at this window's DPI, so the layout keeps
    // its full area.
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, 0, GetDpiForWindow(window_));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(window_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT button = scaled(frontend::kSplashPlayButton.place);
    // For a child window the menu argument carries the control's id, which comes back in
    // WM_COMMAND. The owner-draw style is what brings WM_DRAWITEM.
    button_ = CreateWindowExW(0, L"BUTTON", widen(frontend::kPlayText).c_str(), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                              button.left, button.top, button.right - button.left, button.bottom - button.top, window_,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPlayId)), instance, nullptr);
    // WM_SETFONT leaves the font with its creator, so it is kept for the button's use and deleted
    // in the destructor.
    buttonFont_ = font(frontend::kSplashPlayButton.pixelSize, frontend::kSplashPlayButton.bold, false);
    SendMessageW(button_, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_), FALSE);
}

SplashForm::~SplashForm() { DeleteObject(buttonFont_); }

void SplashForm::show() {
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    // The keys go to the splash itself, never to the button: Return is PLAY's by the bindings.
    SetFocus(window_);
}

void SplashForm::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    const double ratio = pixelRatio();
    const std::size_t scale = frontend::pictureScaleFor(ratio);
    // Drawn before the texts, which lie over it; with no picture they stand on the class's black
    // background.
    if (const Picture* picture = pictures_.splash(scale)) drawPicture(dc, *picture, scaled(frontend::kSplashPicture));
    const auto text = [&](const frontend::SplashText& place, const char* words, COLORREF colour, bool underline) {
        HFONT f = font(place.pixelSize, place.bold, underline);
        drawText(dc, scaled(place.place), words, f, colour, DT_CENTER);
        DeleteObject(f);
    };
    text(frontend::kSplashTitleText, frontend::kSplashTitle, RGB(255, 255, 255), false);
    text(frontend::kSplashVersionText, frontend::kVersionLine, RGB(255, 255, 255), false);
    text(frontend::kSplashReleasedText, frontend::kReleasedLine, RGB(255, 255, 255), false);
    for (const Link& link : kLinks) text(link.place, link.target, kAqua, true);
    EndPaint(window_, &ps);
}

void SplashForm::drawPlay(const DRAWITEMSTRUCT& item) {
    // Light text needs a dark face to be read.
    RECT r = item.rcItem;
    HBRUSH face = CreateSolidBrush(kDarkFace);
    FillRect(item.hDC, &r, face);
    DeleteObject(face);
    DrawEdge(item.hDC, &r, (item.itemState & ODS_SELECTED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, kLightText);
    // The device context is lent for this message, so its former font is put back afterwards.
    HGDIOBJ was = SelectObject(item.hDC, buttonFont_);
    DrawTextW(item.hDC, widen(frontend::kPlayText).c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(item.hDC, was);
}

// Hides the splash before calling play_, so it is off the screen while that runs.
void SplashForm::pressPlay() {
    ShowWindow(window_, SW_HIDE);
    if (play_) play_();
}

const char* SplashForm::linkAt(int x, int y) const {
    POINT p{x, y};
    for (const Link& link : kLinks) {
        const RECT r = scaled(link.place.place);
        // The right and bottom edges are outside: a place from 10 to 20 takes 19 but not 20.
        if (PtInRect(&r, p)) return link.target;
    }
    return nullptr;
}

LRESULT SplashForm::message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: paint(); return 0;
        case WM_DRAWITEM: drawPlay(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == kPlayId && HIWORD(wParam) == BN_CLICKED) pressPlay();
            return 0;
        case WM_KEYDOWN: {
            // Bit 30 is set when the key was already down, so holding it presses PLAY once, not at
            // every repeat.
            constexpr LPARAM kWasDown = 1 << 30;
            const frontend::Input input{frontend::InputSource::Key, keyCode(wParam, lParam, false)};
            if (!(lParam & kWasDown) && bindings_.deviceKeyCode(input) == game::kVkReturn) pressPlay();
            return 0;
        }
        case WM_LBUTTONUP:
            // The halves are signed: 0xFFFF is -1, not 65535.
            if (const char* link = linkAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))))
                if (open_) open_(link);
            return 0;
        case WM_SETCURSOR: {
            // This message carries no position, so the pointer's is fetched and turned into client
            // coordinates.
            POINT p;
            GetCursorPos(&p);
            ScreenToClient(window_, &p);
            if (LOWORD(lParam) == HTCLIENT && linkAt(p.x, p.y)) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                // TRUE ends the handling here; otherwise the default would set the class's arrow
                // again.
                return TRUE;
            }
            break;
        }
        // Ends the message loop without passing the message on, so the window is not destroyed
        // here.
        case WM_CLOSE: PostQuitMessage(0); return 0;
    }
    return byDefault(message, wParam, lParam);
}

}  // namespace windows
