// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/wide_text.h"

#include <windows.h>

namespace windows {

// Converts in two calls, the first measuring the UTF-16 length and the second filling a string of
// that size; empty input returns early, since MultiByteToWideChar fails on a zero length.
std::wstring wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    std::wstring text(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, text.data(), static_cast<int>(text.size()));
    return text;
}

}  // namespace windows
