// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/wide_text.h"

#include <windows.h>

#include <climits>

namespace winplatform {

std::wstring widen(std::string_view utf8) {
    // The calls count in int and refuse a length of 0, so an empty or larger text returns empty
    // here.
    if (utf8.empty() || utf8.size() > INT_MAX) return {};
    const int size = static_cast<int>(utf8.size());
    // This pass only measures; with the size given, no terminator is needed or counted: bytes C3
    // A9 give 1.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string narrow(std::wstring_view utf16) {
    if (utf16.empty() || utf16.size() > INT_MAX) return {};
    const int size = static_cast<int>(utf16.size());
    // CP_UTF8 requires both last arguments, the default character and its flag, to be null, else
    // the call fails.
    const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

}  // namespace winplatform
