// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's text is UTF-8; Windows' own calls take UTF-16. Every
// crossing goes through these two. Bytes that are no UTF-8 (or lone
// surrogates) become U+FFFD rather than failing: a name shown or a path
// tried is better a little wrong than not at all.
#include <string>
#include <string_view>

namespace winplatform {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace winplatform
