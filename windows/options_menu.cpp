// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/options_menu.h"

#include <string>

#include "frontend/window_texts.h"
#include "frontend/zoom.h"
#include "windows/platform/wide_text.h"
#include "windows/virtual_keys.h"

namespace windows {

using winplatform::widen;

namespace {

// Builds a popup menu with zoom and volume submenus once, then brings it into step with the form,
// the session and the kept settings on request. The constructor gives the items of a table ids
// made of a base and an index; refresh() sets checks, greying and key names by those ids, and
// run() turns a picked id back into its table entry and acts on it. Since run() itself touches no
// check mark, refresh() has to come before each opening.
std::wstring percent(int value) { return std::to_wstring(value) + L" %"; }

// The keys bound to a device key now, as a menu shows a shortcut.
std::wstring keysOf(const frontend::InputBindings& bindings, std::string_view deviceKey) {
    std::wstring names;
    for (const frontend::Input& input : bindings.inputs(deviceKey)) {
        const std::wstring name = input.source == frontend::InputSource::Key ? keyName(input.code) : std::wstring();
        // Inputs that are not keys, and keys without a name, are left out. The comma goes in only
        // once a name is there, so a skipped first input leaves none in front.
        if (name.empty()) continue;
        if (!names.empty()) names += L", ";
        names += name;
    }
    return names;
}

// An item's text, with its keys after a tab where it has any.
std::wstring withKeys(const char* caption, const std::wstring& keys) {
    return keys.empty() ? widen(caption) : widen(caption) + L'\t' + keys;
}

void setText(HMENU menu, UINT id, const std::wstring& text) {
    MENUITEMINFOW item{};
    item.cbSize = sizeof(item);
    // Only the text is in the mask, so the item's check and greying stay as they are.
    item.fMask = MIIM_STRING;
    item.dwTypeData = const_cast<wchar_t*>(text.c_str());
    SetMenuItemInfoW(menu, id, FALSE, &item);
}

void check(HMENU menu, UINT id, bool on) { CheckMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED)); }
void enable(HMENU menu, UINT id, bool on) { EnableMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); }

}  // namespace

OptionsMenu::OptionsMenu(DeviceForm& form, frontend::KeptSettings& kept)
    : form_(form), kept_(kept), menu_(CreatePopupMenu()), zoom_(CreatePopupMenu()), volume_(CreatePopupMenu()) {
    AppendMenuW(zoom_, MF_STRING, kZoomIn, std::wstring(L"Zoom in\tCtrl++").c_str());
    AppendMenuW(zoom_, MF_STRING, kZoomOut, std::wstring(L"Zoom out\tCtrl+-").c_str());
    AppendMenuW(zoom_, MF_SEPARATOR, 0, nullptr);
    // The index in the id is the index in kZoomSteps, which refresh() and run() both count on.
    for (UINT i = 0; i < std::size(frontend::kZoomSteps); ++i) {
        const int step = frontend::kZoomSteps[i];
        const std::wstring text = step == frontend::kNoZoom ? percent(step) + L"\tCtrl+0" : percent(step);
        AppendMenuW(zoom_, MF_STRING, kZoomStep + i, text.c_str());
    }
    AppendMenuW(zoom_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(zoom_, MF_STRING, kFit, L"Fit the screen");
    // From here menu_ owns the submenu, though zoom_ still serves to reach its items.
    AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(zoom_), L"Zoom");

    AppendMenuW(menu_, MF_STRING, kFullScreen, withKeys(frontend::kMenuFullScreen, L"F11").c_str());
    AppendMenuW(menu_, MF_STRING, kPause, widen(frontend::kMenuPause).c_str());
    AppendMenuW(menu_, MF_STRING, kMute, widen(frontend::kMenuMute).c_str());
    for (UINT i = 0; i < std::size(frontend::kMenuVolumes); ++i)
        AppendMenuW(volume_, MF_STRING, kVolume + i, percent(frontend::kMenuVolumes[i]).c_str());
    AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(volume_), L"Volume");

    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    for (const frontend::Setting* s : frontend::kSettings) {
        if (s->menuText.empty()) continue;
        // The id takes the size of flags_ before the push, so flags_[id - kFlag] is this setting.
        // Settings without a menu text use up no id: if only the first and third have one, they
        // get kFlag and kFlag + 1.
        AppendMenuW(menu_, MF_STRING, kFlag + static_cast<UINT>(flags_.size()), widen(std::string(s->menuText)).c_str());
        flags_.push_back(s);
    }
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu_, MF_STRING, kKeys, L"Keys...");
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu_, MF_STRING, kResetBests, widen(frontend::kMenuResetBests).c_str());
    // Pause and Mute were added without their keys, and no item has its check yet; this fills both
    // in.
    refresh();
}

// Its submenus go with it.
OptionsMenu::~OptionsMenu() { DestroyMenu(menu_); }

void OptionsMenu::refresh() {
    const int zoom = form_.zoom();
    const int largest = form_.largestZoom();
    for (UINT i = 0; i < std::size(frontend::kZoomSteps); ++i) {
        check(zoom_, kZoomStep + i, frontend::kZoomSteps[i] == zoom);
        enable(zoom_, kZoomStep + i, frontend::kZoomSteps[i] <= largest);
    }
    // A step that would leave the zoom where it is means the end of the range, so the item is
    // greyed. In full screen both steps are greyed whatever the zoom.
    enable(zoom_, kZoomIn, !form_.fullScreen() && frontend::zoomStep(zoom, +1, largest) != zoom);
    enable(zoom_, kZoomOut, !form_.fullScreen() && frontend::zoomStep(zoom, -1, largest) != zoom);
    check(menu_, kFullScreen, form_.fullScreen());
    const frontend::Session& session = form_.session();
    check(menu_, kPause, session.device().gamePaused());
    enable(menu_, kPause, session.device().pausable());
    // The whole text is set again each time, since the bound keys may have changed since the last
    // opening.
    setText(menu_, kPause, withKeys(frontend::kMenuPause, keysOf(session.bindings(), "Pause")));
    check(menu_, kMute, session.device().muted());
    setText(menu_, kMute, withKeys(frontend::kMenuMute, keysOf(session.bindings(), "Mute")));
    // A volume of the file's own, such as 60, is none of the offered ones.
    const int volume = std::get<int>(kept_.current(frontend::kVolume));
    for (UINT i = 0; i < std::size(frontend::kMenuVolumes); ++i)
        check(volume_, kVolume + i, frontend::kMenuVolumes[i] == volume);
    // std::get throws on a value of another type, so a setting with a menu text has to be a bool
    // one.
    for (UINT i = 0; i < flags_.size(); ++i) check(menu_, kFlag + i, std::get<bool>(kept_.current(*flags_[i])));
}

// The table ranges are tested against their real sizes, so an id past the end of a table is not
// taken for an entry: 0x1202 picks kMenuVolumes[2], if there is one. The bases lie 0x100 apart, so
// a table may hold at most 256 entries before its ids run into the next kind's. Keys... counts as
// handled even when onKeys is empty.
bool OptionsMenu::run(UINT id) {
    using frontend::Setting;
    // The new value comes from the kept setting, not from the menu's check, which may be out of
    // date.
    const auto flip = [this](const Setting& flag) { kept_.choose(flag, !std::get<bool>(kept_.current(flag))); };
    if (id >= kZoomStep && id < kZoomStep + std::size(frontend::kZoomSteps)) form_.setZoom(frontend::kZoomSteps[id - kZoomStep]);
    else if (id >= kVolume && id < kVolume + std::size(frontend::kMenuVolumes))
        kept_.choose(frontend::kVolume, frontend::kMenuVolumes[id - kVolume]);
    else if (id >= kFlag && id < kFlag + flags_.size()) flip(*flags_[id - kFlag]);
    else if (id == kZoomIn) form_.stepZoom(+1);
    else if (id == kZoomOut) form_.stepZoom(-1);
    else if (id == kFit) form_.setZoom(form_.fitZoom());
    else if (id == kFullScreen) flip(frontend::kFullScreen);
    else if (id == kPause) form_.session().setPaused(!form_.session().device().gamePaused());
    else if (id == kMute) flip(frontend::kMuted);
    else if (id == kResetBests) askResetBests();
    else if (id == kKeys) {
        if (onKeys) onKeys();
    }
    else return false;
    return true;
}

void OptionsMenu::askResetBests() {
    // Windows' own modal loop: the device's time goes on meanwhile.
    form_.keepTimeInModalLoop(true);
    const int answer = MessageBoxW(form_.handle(), widen(frontend::kResetBestsQuestion).c_str(),
                                   widen(frontend::kSplashTitle).c_str(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    // Switched back before the answer is looked at, so that it happens for Yes and No alike.
    form_.keepTimeInModalLoop(false);
    // Anything but Yes leaves the bests alone, including the 0 returned when the box could not be
    // shown.
    if (answer == IDYES) form_.session().resetBests();
}

}  // namespace windows
