// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/text_encoding.h"

#include <cstdint>

namespace store {

namespace {

// Converts a file between its own encoding and the 8-bit text the store edits. decodeText picks
// the encoding by the byte-order mark and turns UTF-16 units into UTF-8; encodeText walks the code
// points back into units of the same byte order. Text without a mark passes through both
// untouched. Lone surrogates and an odd last byte are carried along, so an unedited file comes
// back byte for byte.
constexpr std::string_view kBomLE = "\xFF\xFE";
constexpr std::string_view kBomBE = "\xFE\xFF";

bool isHighSurrogate(std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Surrogates are not refused here: a lone 0xD800 becomes ED A0 80, which nextCodePoint reads back
// as 0xD800.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// One code point from `s` at `i`, moving `i` past it. A byte that starts no
// sequence stands for itself; decodeText never makes one, but the text may
// have been changed since.
std::uint32_t nextCodePoint(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(s[k])); };
    const std::uint32_t lead = byte(i);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || i + length > s.size()) {
        ++i;
        return lead;
    }
    // Strips the length bits from the lead byte: the mask is 0x1F for two bytes, 0x0F for three
    // and 0x07 for four.
    std::uint32_t cp = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Steps over the lead alone, so the bytes after it are read again as starts of their
            // own.
            ++i;
            return lead;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Anything higher would not fit in a surrogate pair.
    if (cp > 0x10FFFF) {
        ++i;
        return lead;
    }
    i += length;
    return cp;
}

}  // namespace

DecodedText decodeText(std::string bytes) {
    DecodedText out;
    const std::string_view s = bytes;
    if (s.substr(0, 2) == kBomLE) out.encoding = Encoding::Utf16LE;
    else if (s.substr(0, 2) == kBomBE) out.encoding = Encoding::Utf16BE;
    else {
        out.text = std::move(bytes);
        return out;
    }
    const bool little = out.encoding == Encoding::Utf16LE;
    const auto unitAt = [&](std::size_t k) {
        const auto first = static_cast<unsigned char>(s[k]);
        const auto second = static_cast<unsigned char>(s[k + 1]);
        return little ? std::uint32_t(first | (second << 8)) : std::uint32_t((first << 8) | second);
    };
    out.text.reserve(s.size() / 2);
    std::size_t k = 2;
    for (; k + 1 < s.size(); k += 2) {
        std::uint32_t unit = unitAt(k);
        // The bound on k + 3 keeps the second unit inside the file; a high surrogate without its
        // low one is passed on by itself.
        if (isHighSurrogate(unit) && k + 3 < s.size() && isLowSurrogate(unitAt(k + 2))) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (unitAt(k + 2) - 0xDC00);
            k += 2;
        }
        appendUtf8(out.text, unit);
    }
    // The loop stops at the end or one byte short of it, so at most one byte is left.
    if (k < s.size()) out.oddByte = s.substr(k);
    return out;
}

std::string encodeText(const DecodedText& decoded) {
    if (decoded.encoding == Encoding::Bytes) return decoded.text;
    const bool little = decoded.encoding == Encoding::Utf16LE;
    std::string out(little ? kBomLE : kBomBE);
    // Enough for the whole result: no UTF-8 byte yields more than one two-byte unit, as even four
    // bytes make only a pair.
    out.reserve(2 + 2 * decoded.text.size() + decoded.oddByte.size());
    const auto putUnit = [&](std::uint32_t u) {
        const char low = static_cast<char>(u & 0xFF);
        const char high = static_cast<char>(u >> 8);
        out += little ? low : high;
        out += little ? high : low;
    };
    const std::string_view s = decoded.text;
    for (std::size_t i = 0; i < s.size();) {
        const std::uint32_t cp = nextCodePoint(s, i);
        if (cp < 0x10000) {
            putUnit(cp);
        } else {
            // The reverse of the sum in decodeText: 0x1F600 less 0x10000 is 0xF600, which splits
            // into 0x3D and 0x200 and so into D83D DE00.
            putUnit(0xD800 + ((cp - 0x10000) >> 10));
            putUnit(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out + decoded.oddByte;
}

}  // namespace store
