// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/device_form.h"

#include <cmath>

#include "device/device_window.h"
#include "frontend/draw_list.h"
#include "frontend/picture_scales.h"
#include "frontend/remembered_place.h"
#include "frontend/window_place.h"
#include "windows/monitors.h"
#include "windows/picture_resources.h"
#include "windows/virtual_keys.h"

namespace windows {

namespace {

// Passes window messages to the session as keys, pointer events and alarms, and carries out what
// the session asks of its shell: moves, sizes and repaints. Three units meet here: zoom_ converts
// between model units and logical pixels, and pixelRatio() between logical and screen pixels.
// left_ and top_ keep the window's place in screen pixels and are left alone during full screen,
// so that the window can return there. The constructor makes the hidden window, create() starts
// the session, and play() places and shows the window.
constexpr wchar_t kClass[] = L"KestruneDevice";
constexpr UINT_PTR kModalPoll = 1;
// The case's surroundings where no picture lies (full screen's margins).
constexpr COLORREF kWindowColour = RGB(0x45, 0x3D, 0x44);
// The mouse, among the session's pointers.
constexpr int kMouse = 0;

// A memory DC for painting off screen, released at the end of a scope.
struct MemoryDc {
    // The DC starts with a bitmap of its own. Whatever is selected in its stead must be taken out
    // again before this scope ends and the DC is deleted.
    explicit MemoryDc(HDC like) : dc(CreateCompatibleDC(like)) {}
    ~MemoryDc() { DeleteDC(dc); }
    HDC dc;
};

}  // namespace

// The session receives this form as its shell before the window exists, and before zoom_ and the
// other members declared after session_ are constructed. It must not call the shell from its own
// constructor.
DeviceForm::DeviceForm(HINSTANCE instance, EmbeddedPictures& pictures, game::Collaborators collaborators,
                       const MonotonicClock& clock, WaitableAlarm& alarm)
    : pictures_(pictures),
      clock_(clock),
      alarm_(alarm),
      session_(collaborators, *this, frontend::InputBindings(windowTranslators())) {
    WNDCLASSW type{};
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    type.lpszClassName = kClass;
    // Named in full because DeviceForm::create() hides the base class's function.
    FormWindow::create(type, WS_EX_APPWINDOW, device::kFormCaption, WS_POPUP | WS_CLIPCHILDREN, nullptr, lcd::kOpenedWidth, lcd::kHeight);
}

void DeviceForm::create() { session_.start(); }

void DeviceForm::play() {
    const double ratio = pixelRatio();
    // Centred in the model's units, the zoomed window is centred on the screen.
    const int width = static_cast<int>(GetSystemMetrics(SM_CXSCREEN) / ratio);
    const int height = static_cast<int>(GetSystemMetrics(SM_CYSCREEN) / ratio);
    session_.play(zoom_.toModel(width), zoom_.toModel(height));
    // The session has already placed the window; a remembered place only overrides that. It is
    // tested with the opened device's size against the work areas, and when restoredPlace()
    // returns nothing the session's place stands.
    if (rememberedPlace_)
        if (const auto place = frontend::restoredPlace(openedAt(rememberedPlace_->first, rememberedPlace_->second),
                                                       workAreas())) {
            left_ = place->left;
            top_ = place->top;
            SetWindowPos(window_, nullptr, left_, top_, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    SetFocus(window_);
}

frontend::ViewGeometry DeviceForm::geometry() const {
    RECT client;
    GetClientRect(window_, &client);
    const double ratio = pixelRatio();
    // A client rectangle starts at 0, 0, so right and bottom are its width and height. Rounding
    // goes to the nearest pixel: 1251 at a ratio of 1.25 is 1000.8, taken as 1001.
    const frontend::Size window{static_cast<int>(std::lround(client.right / ratio)),
                                static_cast<int>(std::lround(client.bottom / ratio))};
    return zoom_.view(fullScreen_, session_.device().clientWidth(), window, ratio);
}

frontend::Size DeviceForm::room() const {
    const lcd::Rect work = monitorOf(window_).work;
    const double ratio = pixelRatio();
    // Cut off rather than rounded, so that the room is never overstated: 1366 at a ratio of 1.25
    // is 1092.8, taken as 1092.
    return {static_cast<int>(work.width / ratio), static_cast<int>(work.height / ratio)};
}

void DeviceForm::areaChanged(const lcd::Rect& area, std::string_view what) {
    if (onAreaChanged) onAreaChanged(what);
    const lcd::Rect r = geometry().deviceRect(area);
    const RECT changed{r.left, r.top, r.left + r.width, r.top + r.height};
    // This only marks the area; the drawing waits for WM_PAINT, where several marked areas may be
    // painted together. Nothing is erased, as paint() covers every pixel of what it is given.
    InvalidateRect(window_, &changed, FALSE);
}

void DeviceForm::setClientWidth(int width) {
    // In full screen the device's scale and place follow from the monitor's size.
    if (fullScreen_) return (void)InvalidateRect(window_, nullptr, FALSE);
    const frontend::Size size = zoom_.windowSize(width);
    const double ratio = pixelRatio();
    SetWindowPos(window_, nullptr, 0, 0, static_cast<int>(std::lround(size.width * ratio)),
                 static_cast<int>(std::lround(size.height * ratio)), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, FALSE);
}

int DeviceForm::left() const { return zoom_.toModel(static_cast<int>(std::lround(left_ / pixelRatio()))); }

int DeviceForm::top() const { return zoom_.toModel(static_cast<int>(std::lround(top_ / pixelRatio()))); }

void DeviceForm::moveTo(int left, int top) {
    // A full-screen window stays put; the device's own moves wait for its return.
    if (fullScreen_) return;
    const double ratio = pixelRatio();
    // Zoom first, then the monitor's ratio, the reverse of left() and top(). A zoomed 101 at a
    // ratio of 1.5 is 151.5, stored as 152.
    left_ = static_cast<int>(std::lround(zoom_.toScreen(left) * ratio));
    top_ = static_cast<int>(std::lround(zoom_.toScreen(top) * ratio));
    SetWindowPos(window_, nullptr, left_, top_, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DeviceForm::command(frontend::Command command) {
    // The view's commands run on this form through ZoomableWindow; onCommand gets only those that
    // runViewCommand() answers false to.
    if (!frontend::runViewCommand(command, *this) && onCommand) onCommand(command);
}

void DeviceForm::setZoom(int percent) {
    // The device keeps its centre: the window grows or shrinks around it.
    RECT was;
    GetWindowRect(window_, &was);
    // Taken before the resize, which keeps the top-left fixed. A window from 100 to 500 has its
    // centre at 300; grown to 600 wide, it is asked to start at 0.
    const POINT centre{was.left + (was.right - was.left) / 2, was.top + (was.bottom - was.top) / 2};
    if (!zoom_.set(frontend::WindowZoom::fitting(percent, room()))) return;
    // In full screen the new zoom is only kept and reported; the window takes its size when
    // setFullScreen(false) calls setClientWidth().
    if (!fullScreen_) {
        setClientWidth(session_.device().clientWidth());
        RECT now;
        GetWindowRect(window_, &now);
        placeWhole(centre.x - (now.right - now.left) / 2, centre.y - (now.bottom - now.top) / 2);
        // The next start shows it where the zoom put it.
        if (IsWindowVisible(window_) && onMovedByUser) onMovedByUser(left_, top_);
    }
    if (onZoomChanged) onZoomChanged(zoom_.percent());
}

void DeviceForm::stepZoom(int direction) {
    if (!fullScreen_) setZoom(zoom_.step(direction, room()));
}

lcd::Rect DeviceForm::openedAt(int left, int top) const {
    const frontend::Size opened = zoom_.windowSize(lcd::kOpenedWidth);
    const double ratio = pixelRatio();
    return {left, top, static_cast<int>(std::lround(opened.width * ratio)),
            static_cast<int>(std::lround(opened.height * ratio))};
}

void DeviceForm::placeWhole(int left, int top) {
    // The opened device's size: opening the case never takes the window off its monitor,
    // the one it covers most.
    const lcd::Rect placed = frontend::wholeOnScreen(openedAt(left, top), workAreas());
    // Only the place is taken from the result. The window keeps its present size, which may be
    // smaller than the opened one it was fitted with.
    left_ = placed.left;
    top_ = placed.top;
    SetWindowPos(window_, nullptr, left_, top_, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DeviceForm::setFullScreen(bool on) {
    if (on == fullScreen_ || !IsWindowVisible(window_)) return;
    // Set before the window is touched. SetWindowPos sends WM_MOVE at once, and its handler would
    // otherwise store the monitor's corner as the window's own place. On the way back,
    // setClientWidth() would only repaint if the flag were still on.
    fullScreen_ = on;
    if (on) {
        const lcd::Rect whole = monitorOf(window_).whole;
        SetWindowPos(window_, HWND_TOP, whole.left, whole.top, whole.width, whole.height, SWP_NOACTIVATE);
    } else {
        setClientWidth(session_.device().clientWidth());
        SetWindowPos(window_, nullptr, left_, top_, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(window_, nullptr, FALSE);
    if (onFullScreenChanged) onFullScreenChanged(on);
}

void DeviceForm::setAlwaysOnTop(bool on) {
    SetWindowPos(window_, on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Read from the window's style, which SetWindowPos changes in setAlwaysOnTop(), so there is no
// separate flag to keep in step.
bool DeviceForm::alwaysOnTop() const { return (GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

void DeviceForm::wheel(WPARAM wParam) {
    if (!(GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL)) return;
    wheelTurn_.turn(GET_WHEEL_DELTA_WPARAM(wParam), *this);
}

void DeviceForm::keepTimeInModalLoop(bool on) {
    // Modal loops dispatch WM_TIMER like other messages, so the handler in message() can look at
    // the alarm. Switching on twice just restarts the one timer with this id.
    if (on) SetTimer(window_, kModalPoll, USER_TIMER_MINIMUM, nullptr);
    else KillTimer(window_, kModalPoll);
}

void DeviceForm::draw(HDC dc, const RECT& r) {
    HBRUSH colour = CreateSolidBrush(kWindowColour);
    FillRect(dc, &r, colour);
    DeleteObject(colour);
    const frontend::ViewGeometry g = geometry();
    const std::size_t scale = frontend::pictureScaleFor(g.scale);
    MemoryDc source(dc);
    // The constant alpha of 255 leaves transparency to the pictures' own alpha channel, which
    // AlphaBlend expects to be premultiplied into the colours.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    const lcd::Rect area{r.left, r.top, r.right - r.left, r.bottom - r.top};
    for (const auto& [number, place] : frontend::drawList(session_.device().screen(), session_.marks(), g, area)) {
        const Picture* picture = pictures_.picture(scale, number, place.width, place.height);
        if (!picture) continue;
        HGDIOBJ before = SelectObject(source.dc, picture->bitmap);
        AlphaBlend(dc, place.left, place.top, place.width, place.height, source.dc, 0, 0, picture->width,
                   picture->height, blend);
        // Taken out after each picture: a bitmap can be in only one DC at a time, and the source
        // DC must have its own back before it is deleted.
        SelectObject(source.dc, before);
    }
}

void DeviceForm::paint() {
    PAINTSTRUCT ps;
    HDC screen = BeginPaint(window_, &ps);
    const RECT& r = ps.rcPaint;
    const lcd::Rect area{r.left, r.top, r.right - r.left, r.bottom - r.top};
    if (area.width > 0 && area.height > 0) {
        // Drawn off screen first, so that no half-drawn area is ever seen.
        MemoryDc buffer(screen);
        // Made like the screen, not like buffer.dc: a new memory DC holds a monochrome bitmap, and
        // a canvas compatible with it would have no colour.
        HBITMAP canvas = CreateCompatibleBitmap(screen, area.width, area.height);
        HGDIOBJ was = SelectObject(buffer.dc, canvas);
        // The canvas is only as large as the area, while draw() works in client pixels. With
        // area.left at 200, client x 230 lands in canvas column 30.
        SetViewportOrgEx(buffer.dc, -area.left, -area.top, nullptr);
        draw(buffer.dc, r);
        // Put back so that 0, 0 in the copy below means the canvas's own corner again.
        SetViewportOrgEx(buffer.dc, 0, 0, nullptr);
        BitBlt(screen, area.left, area.top, area.width, area.height, buffer.dc, 0, 0, SRCCOPY);
        SelectObject(buffer.dc, was);
        DeleteObject(canvas);
    }
    EndPaint(window_, &ps);
}

frontend::Point DeviceForm::modelPoint() const {
    // The coordinates are packed as two 16-bit halves and are negative on a monitor left of or
    // above the primary one. The casts to short keep the sign: 0xFFF6 is -10, not 65526.
    const DWORD at = GetMessagePos();
    const double ratio = pixelRatio();
    const double x = (static_cast<short>(LOWORD(at)) - left_) / ratio;
    const double y = (static_cast<short>(HIWORD(at)) - top_) / ratio;
    return geometry().toModel(x, y);
}

void DeviceForm::mouseDown(game::MouseButton button) {
    // Only the first button down records the place; a second one pressed during a drag finds the
    // capture already held. The capture brings the moves and the release here even from outside
    // the window.
    if (GetCapture() != window_) pressedAt_ = {left_, top_};
    SetCapture(window_);
    session_.pointerDown(kMouse, modelPoint(), button);
}

void DeviceForm::mouseUp(game::MouseButton button, WPARAM held) {
    // On a release, the message's flags no longer include the button just let go, so this tells
    // whether another is still down.
    const bool stillHeld = held & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON);
    if (!stillHeld) ReleaseCapture();
    session_.pointerUp(kMouse, modelPoint(), button, stillHeld);
    // The device's drag moved the window: the user put it there.
    const bool moved = pressedAt_.x != left_ || pressedAt_.y != top_;
    if (!stillHeld && moved && !fullScreen_ && onMovedByUser) {
        // Updated before the callback, so that a later release without a new move does not report
        // the same one again.
        pressedAt_ = {left_, top_};
        onMovedByUser(left_, top_);
    }
    // After the item's own release handler, as Windows opens a context menu.
    if (button == game::MouseButton::Right && onContextMenu) {
        const DWORD at = GetMessagePos();
        onContextMenu({static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))});
    }
}

void DeviceForm::key(WPARAM wParam, LPARAM lParam, bool down) {
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const int code = keyCode(wParam, lParam, ctrl);
    // Bit 30 is set when the key was already down: on repeats, and on every release. Print's press
    // is made from its release, so the bit is cleared there to pass as a first press.
    constexpr LPARAM kWasDown = 1 << 30;
    // Windows keeps Print's press for itself and sends only its release.
    if (!down && wParam == VK_SNAPSHOT && !heldKeys_.contains(code)) key(wParam, lParam & ~kWasDown, true);
    if (down) {
        heldKeys_.insert(code);
        return session_.input({frontend::InputSource::Key, code}, true, (lParam & kWasDown) != 0);
    }
    // The release goes where the press went: Ctrl may be let go first.
    const int plain = keyCode(wParam, lParam, false);
    // If a key was pressed with Ctrl and Ctrl is let go first, the plain code alone would release
    // something never pressed. The code with Ctrl is therefore looked for first, and the plain one
    // is used when it is not held.
    const int held = heldKeys_.contains(plain | frontend::kCtrl) ? plain | frontend::kCtrl : plain;
    heldKeys_.erase(held);
    session_.input({frontend::InputSource::Key, held}, false);
}

bool DeviceForm::setCursor() {
    const frontend::Point p = modelPoint();
    const device::DeviceWindow& device = session_.device();
    // While an item is captured its cursor stays, even when the mouse has left it.
    const auto item = device.captured() ? device.captured() : device.itemAt(p.x, p.y);
    const auto cursor = item ? device::hintOf(*item).cursor : device::Cursor::Arrow;
    const wchar_t* shape = cursor == device::Cursor::Hand ? IDC_HAND : cursor == device::Cursor::Help ? IDC_HELP : IDC_ARROW;
    SetCursor(LoadCursorW(nullptr, shape));
    // True ends the handling of WM_SETCURSOR; the default would set the class's arrow again.
    return true;
}

LRESULT DeviceForm::message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: paint(); return 0;
        case WM_ERASEBKGND: return 1;  // every pixel is painted
        case WM_LBUTTONDOWN: mouseDown(game::MouseButton::Left); return 0;
        case WM_RBUTTONDOWN: mouseDown(game::MouseButton::Right); return 0;
        case WM_MBUTTONDOWN: mouseDown(game::MouseButton::Middle); return 0;
        case WM_LBUTTONUP: mouseUp(game::MouseButton::Left, wParam); return 0;
        case WM_RBUTTONUP: mouseUp(game::MouseButton::Right, wParam); return 0;
        case WM_MBUTTONUP: mouseUp(game::MouseButton::Middle, wParam); return 0;
        case WM_MOUSEMOVE:
            if (session_.device().captured()) session_.pointerMove(kMouse, modelPoint(), (wParam & MK_LBUTTON) != 0);
            return 0;
        case WM_SETCURSOR:
            if (LOWORD(lParam) == HTCLIENT) return setCursor();
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // Alt and F10 alone would open a window menu this window has not.
            key(wParam, lParam, true);
            return 0;
        case WM_KEYUP:
        case WM_SYSKEYUP: key(wParam, lParam, false); return 0;
        case WM_KILLFOCUS:
            // The releases of keys still held will go to another window, so their codes would
            // otherwise remain here.
            heldKeys_.clear();
            session_.focusLost();
            return 0;
        case WM_ENTERMENULOOP: keepTimeInModalLoop(true); return 0;
        case WM_EXITMENULOOP: keepTimeInModalLoop(false); return 0;
        case WM_TIMER:
            // The timer ticks far more often than the alarm rings, so a tick without a ring does
            // nothing.
            if (wParam == kModalPoll && alarm_.rang()) alarm();
            return 0;
        case WM_MOUSEWHEEL: wheel(wParam); return 0;
        case WM_MOVE: {
            // Full screen's place is the monitor's: the window returns to its own.
            if (fullScreen_) return 0;
            RECT placed;
            GetWindowRect(window_, &placed);
            // Also reached by this form's own SetWindowPos calls, which then store the same values
            // again.
            left_ = placed.left;
            top_ = placed.top;
            return 0;
        }
        case WM_SIZE:
            if (onResized) onResized();
            return 0;
        case WM_DPICHANGED:
            // Moved to a monitor of another scale: the same zoom, in that monitor's pixels and pictures.
            setClientWidth(session_.device().clientWidth());
            if (fullScreen_) {
                const lcd::Rect whole = monitorOf(window_).whole;
                SetWindowPos(window_, nullptr, whole.left, whole.top, whole.width, whole.height,
                             SWP_NOZORDER | SWP_NOACTIVATE);
            }
            return 0;
        // Ends the message loop without destroying the window, as the default would.
        case WM_CLOSE: PostQuitMessage(0); return 0;
    }
    return byDefault(message, wParam, lParam);
}

}  // namespace windows
