// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/keys_window.h"

#include <commctrl.h>

#include <array>

#include "frontend/window_place.h"
#include "windows/monitors.h"
#include "windows/platform/wide_text.h"
#include "windows/virtual_keys.h"
#include "windows/xinput_pads.h"

namespace windows {

using winplatform::widen;

namespace {

// Shows the rows of a KeysDialog in a list view and turns keys, clicks and pad buttons into calls
// on that dialog, which decides what is allowed. refresh() copies the dialog's state back into the
// controls. The keyboard focus follows the dialog: the window itself holds it while an input is
// awaited, the list otherwise. layOut() measures real rows, so the list must be filled before it
// runs.
constexpr wchar_t kClass[] = L"KestruneKeys";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
// These number the child windows from 100 on; notified(), clicked() and GetDlgItem() find the
// controls by them.
enum Control : int { kList = 100, kStatus, kChange, kKeep, kCancel, kDefaults, kFooter };

// The design, in logical pixels.
constexpr int kWidth = 760;
constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kStatusHeight = 34;
constexpr int kButtonHeight = 26;
constexpr int kFooterHeight = 52;
struct ButtonPlace {
    Control id;
    int width;
};
// Placed from left to right in this order; Restore defaults stands apart, at the right edge.
constexpr std::array kButtons{ButtonPlace{kChange, 90}, ButtonPlace{kKeep, 70}, ButtonPlace{kCancel, 70}};
constexpr int kDefaultsWidth = 130;

// In the order of the cells refresh() writes; layOut() gives the last column the remaining width.
constexpr const wchar_t* kColumns[] = {L"Key", L"Keys", L"Pad buttons", L"What it does"};

// A modifier pressed alone is no answer, so the dialog goes on waiting for the key that follows
// it. WM_KEYDOWN reports the left and right Shift, Ctrl and Alt under these common codes.
bool isModifier(WPARAM key) {
    return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU || key == VK_LWIN || key == VK_RWIN ||
           key == VK_CAPITAL;
}

}  // namespace

// The window is made with no size and gets its real one from layOut() at the end. Messages already
// reach this class while the constructor runs, so selecting the first row comes after the buttons
// exist: its notification enables or disables Change.
KeysWindow::KeysWindow(HINSTANCE instance, HWND owner, frontend::Rebinding& rebinding, const std::string& settingsPath,
                       std::function<void()> kept)
    : rebinding_(rebinding),
      dialog_(rebinding, "Choose a key, then Change... (or double-click it) and press its new key or pad button.",
              [this] { refresh(); }, std::move(kept)) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSW type{};
    type.hInstance = instance;
    type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    type.lpszClassName = kClass;
    create(type, 0, "Keys", kStyle, owner, 0, 0);

    // LVS_SHOWSELALWAYS keeps the chosen row marked while the window, not the list, has the focus
    // for an awaited input.
    list_ = child(WC_LISTVIEWW, L"", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, kList);
    ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT);
    for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = const_cast<wchar_t*>(kColumns[c]);
        ListView_InsertColumn(list_, c, &column);
    }
    status_ = child(WC_STATICW, L"", SS_LEFT, kStatus);
    change_ = child(WC_BUTTONW, L"Change...", BS_PUSHBUTTON, kChange);
    keep_ = child(WC_BUTTONW, L"Keep", BS_PUSHBUTTON, kKeep);
    cancel_ = child(WC_BUTTONW, L"Cancel", BS_PUSHBUTTON, kCancel);
    defaults_ = child(WC_BUTTONW, L"Restore defaults", BS_PUSHBUTTON, kDefaults);
    const std::string footer = frontend::keysFooter(rebinding_.bindings(), portableKeyName, settingsPath);
    footer_ = child(WC_STATICW, widen(footer).c_str(), SS_LEFT, kFooter);
    refresh();
    ListView_SetItemState(list_, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    dialog_.choose(0);
    refresh();
    layOut();
}

KeysWindow::~KeysWindow() {
    if (font_) DeleteObject(font_);
}

// For a child window the menu argument carries the control's number. Size and place are left to
// layOut().
HWND KeysWindow::child(const wchar_t* type, const wchar_t* text, DWORD style, int id) {
    return CreateWindowExW(0, type, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

// Works from top to bottom with y as the running edge, then fits the window around the result. It
// runs at construction and again when the monitor's scale changes, as font, rows and columns all
// depend on it.
void KeysWindow::layOut() {
    const UINT dpi = GetDpiForWindow(window_);
    const double ratio = dpi / 96.0;
    // Rounds to the nearest pixel: at 120 dpi the ratio is 1.25, and a button height of 26 gives
    // 32.5, thus 33.
    const auto px = [ratio](int logical) { return static_cast<int>(logical * ratio + 0.5); };
    // The system's message font at this monitor's scale.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi);
    if (font_) DeleteObject(font_);
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);
    for (HWND c : {list_, status_, change_, keep_, cancel_, defaults_, footer_})
        SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);

    const int width = px(kWidth) - 2 * px(kMargin);
    int y = px(kMargin);
    // A passing height, so that the header and a row can be measured in the new font; the width is
    // already the final one.
    MoveWindow(list_, px(kMargin), y, width, px(100), TRUE);
    // Every row in sight, as on Linux: the header and the rows inside the border.
    RECT header;
    GetWindowRect(ListView_GetHeader(list_), &header);
    RECT row{};
    ListView_GetItemRect(list_, 0, &row, LVIR_BOUNDS);
    RECT inside{0, 0, width, 0};
    GetClientRect(list_, &inside);
    // The part of the width outside the client area; it is added to the list's height and taken
    // off the columns.
    const int border = width - inside.right;
    // With a header of 25 pixels, 20 rows of 18 and a border of 2, this is 25 + 360 + 2 = 387.
    const int listHeight = (header.bottom - header.top) + ListView_GetItemCount(list_) * (row.bottom - row.top) + border;
    MoveWindow(list_, px(kMargin), y, width, listHeight, TRUE);
    // The columns as wide as their texts (a little more, for the space a cell leaves),
    // the last one taking what is left.
    const int columns = static_cast<int>(std::size(kColumns));
    int used = 0;
    for (int c = 0; c + 1 < columns; ++c) {
        // This mode counts the heading as well as the cells, so short texts do not cut off their
        // column's title.
        ListView_SetColumnWidth(list_, c, LVSCW_AUTOSIZE_USEHEADER);
        ListView_SetColumnWidth(list_, c, ListView_GetColumnWidth(list_, c) + px(kGap));
        used += ListView_GetColumnWidth(list_, c);
    }
    ListView_SetColumnWidth(list_, columns - 1, width - border - used);
    y += listHeight + px(kGap);
    MoveWindow(status_, px(kMargin), y, width, px(kStatusHeight), TRUE);
    y += px(kStatusHeight) + px(kGap);
    int x = px(kMargin);
    // At 96 dpi the buttons start at x = 8, 104 and 180, and Restore defaults at 8 + 744 - 130 =
    // 622.
    for (const ButtonPlace& b : kButtons) {
        MoveWindow(GetDlgItem(window_, b.id), x, y, px(b.width), px(kButtonHeight), TRUE);
        x += px(b.width) + px(kGap);
    }
    MoveWindow(defaults_, px(kMargin) + width - px(kDefaultsWidth), y, px(kDefaultsWidth), px(kButtonHeight), TRUE);
    y += px(kButtonHeight) + px(kGap);
    MoveWindow(footer_, px(kMargin), y, width, px(kFooterHeight), TRUE);
    y += px(kFooterHeight) + px(kMargin);

    // The design gives the client area; caption and frame are added for the same style the window
    // was created with.
    RECT frame{0, 0, px(kWidth), y};
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, 0, dpi);
    SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Only a hidden window is placed anew; one already open stays where the player moved it.
void KeysWindow::show() {
    if (!IsWindowVisible(window_)) {
        // Centred over the device window, wholly on a screen, as on Linux.
        RECT owner;
        GetWindowRect(GetWindow(window_, GW_OWNER), &owner);
        RECT frame;
        GetWindowRect(window_, &frame);
        const lcd::Rect place = frontend::centredOver(frame.right - frame.left, frame.bottom - frame.top,
                                                      toRect(owner), workAreas());
        SetWindowPos(window_, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    SetFocus(dialog_.listening() ? window_ : list_);
}

// The dialog must be listening before the focus moves: otherwise WM_SETFOCUS would pass the focus
// straight back to the list.
void KeysWindow::listen() {
    if (!dialog_.listen()) return;
    // The keys pressed now are the player's answer: they come to this window, not the list or a button.
    SetFocus(window_);
}

void KeysWindow::key(WPARAM wParam, LPARAM lParam) {
    if (!dialog_.listening()) {
        // Return on a row asks for its input, as a double click does.
        if (wParam == VK_RETURN) return listen();
        if (wParam == VK_ESCAPE) ShowWindow(window_, SW_HIDE);
        return;
    }
    // Bit 30 is set when the key was down already. Return held on a row starts the listening, and
    // its repeats then must not count as the answer.
    constexpr LPARAM kWasDown = 1 << 30;
    if ((lParam & kWasDown) || isModifier(wParam)) return;
    // Esc is the menu's own: it cannot be bound, so it cancels.
    if (wParam == VK_ESCAPE) return cancel();
    dialog_.answer(frontend::InputSource::Key, portableKeyName(keyCode(wParam, lParam, GetKeyState(VK_CONTROL) < 0)));
}

// False when the window is hidden or the dialog does not take the button, and the caller may then
// use the button otherwise.
bool KeysWindow::padButton(int button) {
    return IsWindowVisible(window_) && dialog_.answer(frontend::InputSource::PadButton, xinputButtonName(button));
}

// After these the keys go back to the list.
void KeysWindow::keep() {
    if (dialog_.keep()) SetFocus(list_);
}

void KeysWindow::cancel() {
    dialog_.cancel();
    SetFocus(list_);
}

void KeysWindow::restoreDefaults() {
    dialog_.restoreDefaults();
    SetFocus(list_);
}

// Rows are inserted only the first time; later calls rewrite their texts in place, so the
// selection stays.
void KeysWindow::refresh() {
    const auto rows = dialog_.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const frontend::KeysDialog::Row& r = rows[i];
        const int row = static_cast<int>(i);
        if (row >= ListView_GetItemCount(list_)) {
            LVITEMW item{};
            item.iItem = row;
            ListView_InsertItem(list_, &item);
        }
        int column = 0;
        for (const std::string* cell : {&r.name, &r.keys, &r.buttons, &r.what}) {
            std::wstring text = widen(*cell);
            ListView_SetItemText(list_, row, column++, text.data());
        }
    }
    EnableWindow(list_, dialog_.canChoose());
    EnableWindow(change_, dialog_.canChange());
    EnableWindow(cancel_, dialog_.canCancel());
    EnableWindow(keep_, dialog_.canKeep());
    SetWindowTextW(status_, widen(dialog_.status()).c_str());
}

LRESULT KeysWindow::notified(const NMHDR& note) {
    if (note.idFrom != kList) return 0;
    switch (note.code) {
        case NM_DBLCLK:
        case NM_RETURN: listen(); break;
        case LVN_KEYDOWN:
            if (reinterpret_cast<const NMLVKEYDOWN&>(note).wVKey == VK_ESCAPE) ShowWindow(window_, SW_HIDE);
            break;
        case LVN_ITEMCHANGED:
            // Gives -1 when no row is selected, which can happen briefly between leaving one row
            // and choosing the next; the dialog is told that too.
            dialog_.choose(ListView_GetNextItem(list_, -1, LVNI_SELECTED));
            EnableWindow(change_, dialog_.canChange());
            break;
    }
    return 0;
}

void KeysWindow::clicked(int id) {
    switch (id) {
        case kChange: return listen();
        case kKeep: return keep();
        case kCancel: return cancel();
        case kDefaults: return restoreDefaults();
    }
}

LRESULT KeysWindow::message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NOTIFY: return notified(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED) clicked(LOWORD(wParam));
            return 0;
        case WM_SYSKEYDOWN:
            // Alt+F4 closes it; while an input is awaited, Alt and F10 are keys, not the window menu's.
            if (!dialog_.listening()) break;
            [[fallthrough]];
        case WM_KEYDOWN: key(wParam, lParam); return 0;
        case WM_SETFOCUS:
            // The keys go to the list, but for an awaited input.
            if (!dialog_.listening()) SetFocus(list_);
            return 0;
        case WM_CLOSE:
            // Dropped before hiding, so that the window does not wait for an input unseen.
            cancel();
            ShowWindow(window_, SW_HIDE);
            return 0;
        case WM_DPICHANGED: {
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            // Only the suggested position is taken; layOut() works out the size from the rows
            // measured at the new scale.
            SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            layOut();
            return 0;
        }
    }
    return byDefault(message, wParam, lParam);
}

}  // namespace windows
