// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/sound/mci_error_text.h"

#include <windows.h>
#include <mmsystem.h>

namespace windows {

std::string mciErrorText(unsigned code) {
    // MCI's texts are short: 128 characters is its documented maximum.
    wchar_t text[256] = L"";
    if (!mciGetErrorStringW(code, text, 256) || text[0] == L'\0') return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.pop_back();
    return out;
}

}  // namespace windows
