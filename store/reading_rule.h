// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stored text to number, as the store has always read it: leading blanks, an
// optional sign and decimal digits; without a sign, hexadecimal digits after
// "$", "x", "X", "0x" or "0X". Hexadecimal takes any 32-bit pattern, so
// "$FFFFFFFF" is -1.
#include <optional>
#include <string_view>

namespace store {

// The whole text as a 32-bit integer; nothing for any other text, an empty
// text, or a number that does not fit.
std::optional<int> textToInteger(std::string_view text);

}  // namespace store
