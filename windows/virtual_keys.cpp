// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/virtual_keys.h"

#include <windows.h>

#include <array>
#include <string>
#include <utility>

#include "windows/xinput_pads.h"

namespace windows {

namespace {

// Names beside the letters and digits (which are their own virtual keys) and
// the function keys, as the settings file writes them; of two names for a
// key, the first is the one Keys... writes (as Qt names the key).
constexpr std::array<std::pair<std::string_view, int>, 26> kNamedKeys{{
    {"Left", VK_LEFT},       {"Right", VK_RIGHT},   {"Up", VK_UP},         {"Down", VK_DOWN},
    {"Return", VK_RETURN},   {"Enter", kKeypadEnter}, {"Space", VK_SPACE}, {"Pause", VK_PAUSE},
    {"Esc", VK_ESCAPE},      {"Escape", VK_ESCAPE},    {"Tab", VK_TAB},       {"Backspace", VK_BACK},
    {"Print", VK_SNAPSHOT},  {"Ins", VK_INSERT},    {"Insert", VK_INSERT}, {"Del", VK_DELETE},
    {"Delete", VK_DELETE},   {"Home", VK_HOME},     {"End", VK_END},       {"PgUp", VK_PRIOR},
    {"PgDown", VK_NEXT},     {"=", VK_OEM_PLUS},    {"+", VK_OEM_PLUS},    {"-", VK_OEM_MINUS},
    {",", VK_OEM_COMMA},     {".", VK_OEM_PERIOD},
}};

}  // namespace

std::optional<int> virtualKey(std::string_view name) {
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
        return static_cast<int>(name[0]);
    // Lower-case letters give the same key as capitals: "a" becomes 'A', 65. The names in the
    // table are matched exactly, so "left" finds nothing.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return name[0] - 'a' + 'A';
    for (const auto& [named, code] : kNamedKeys)
        if (named == name) return code;
    // "F" alone has been taken as the letter above. At most two digits follow, so the number
    // cannot pass 99.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int number = 0;
        for (const char digit : name.substr(1)) {
            if (digit < '0' || digit > '9') return std::nullopt;
            number = number * 10 + (digit - '0');
        }
        // "F12" gives VK_F1 + 11; "F0" and "F25" fall through to no key.
        if (number >= 1 && number <= 24) return VK_F1 + number - 1;
    }
    return std::nullopt;
}

// Takes the Ctrl flag off, finds the bare key's name and puts the prefix back, so Ctrl with VK_F5
// gives "Ctrl+F5". virtualKey does not itself accept that prefix. A key without a name gives an
// empty text even when Ctrl is held.
std::string portableKeyName(int code) {
    const std::string ctrl = code & frontend::kCtrl ? "Ctrl+" : "";
    code &= ~frontend::kCtrl;
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return ctrl + static_cast<char>(code);
    // The table's order decides between two names: VK_ESCAPE gives "Esc" and VK_OEM_PLUS gives
    // "=". Moving entries changes what is written.
    for (const auto& [named, key] : kNamedKeys)
        if (key == code) return ctrl + std::string(named);
    if (code >= VK_F1 && code <= VK_F24) return ctrl + "F" + std::to_string(code - VK_F1 + 1);
    return {};
}

std::wstring keyName(int code) {
    wchar_t name[64] = {};
    // The mask drops the bit that sets kKeypadEnter apart, leaving 0x0D, so the keypad's Enter is
    // looked up as Return.
    const LONG scanCode = static_cast<LONG>(MapVirtualKeyW(static_cast<UINT>(code & 0xFFFF), MAPVK_VK_TO_VSC));
    // GetKeyNameTextW expects the scan code where a key message's lParam has it, from bit 16 up.
    // It returns 0 on failure, which becomes an empty name.
    const int length = GetKeyNameTextW(scanCode << 16, name, static_cast<int>(std::size(name)));
    return std::wstring(name, length > 0 ? length : 0);
}

int keyCode(unsigned long long wParam, long long lParam, bool ctrl) {
    int code = static_cast<int>(wParam);
    // Bit 24 of lParam marks an extended key. The main Return comes without it and stays
    // VK_RETURN.
    constexpr long long kExtended = 1 << 24;
    if (code == VK_RETURN && (lParam & kExtended)) code = kKeypadEnter;
    return ctrl ? code | frontend::kCtrl : code;
}

frontend::InputBindings::Translators windowTranslators() {
    using frontend::Command;
    return {.key = virtualKey,
            .padButton = xinputButton,
            .commands = {Command::FullScreen, Command::Screenshot, Command::ZoomIn, Command::ZoomOut, Command::ZoomReset, Command::About,
                         Command::Readme, Command::Whatsnew, Command::Manual, Command::Exit}};
}

}  // namespace windows
