// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/reading_rule.h"

#include <cstdint>

namespace store {

namespace {

// Turns stored text into a 32-bit integer, or nothing. textToInteger skips leading spaces, settles
// sign and base, then adds up digits through digitValue; one character that is no digit in that
// base, a trailing space included, fails the whole text. So "a" counts as 10 in base 16 but gives
// -1, no digit, in base 10.
int digitValue(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    return d < base ? d : -1;
}

}  // namespace

std::optional<int> textToInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;

    bool negative = false;
    bool hasSign = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        hasSign = true;
        ++i;
    }
    int base = 10;
    if (!hasSign) {
        if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
            base = 16;
            i += 1;
        } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
            base = 16;
            i += 2;
        }
    }
    // Also ends a text of blanks, a lone sign or a bare prefix such as "0x".
    if (i == text.size()) return std::nullopt;

    // Tested after each digit, so the 64-bit value cannot overflow however long the text:
    // "2147483648" fails, "-2147483648" passes.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFu : negative ? 2147483648u : 2147483647u;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0) return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        if (value > limit) return std::nullopt;
    }
    if (base == 16) return static_cast<int>(static_cast<std::uint32_t>(value));
    return static_cast<int>(negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value));
}

}  // namespace store
