// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our texts are UTF-8; Windows' own calls take UTF-16.
#include <string>
#include <string_view>

namespace windows {

std::wstring wide(std::string_view utf8);

}  // namespace windows
