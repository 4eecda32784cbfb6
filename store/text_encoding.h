// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The encodings a registry export comes in: 8-bit text ("REGEDIT4") or, as
// the registry editor writes "Windows Registry Editor Version 5.00", UTF-16
// with a byte-order mark. The store works on 8-bit text and writes a file
// back in the encoding it was read in, every byte it did not change as it was.
#include <string>
#include <string_view>

namespace store {

enum class Encoding { Bytes, Utf16LE, Utf16BE };

struct DecodedText {
    // UTF-16 as UTF-8; a lone surrogate kept as the three bytes UTF-8 would
    // give it, so that any file decodes and encodes back to itself.
    std::string text;
    Encoding encoding = Encoding::Bytes;
    // The odd last byte of a UTF-16 file, kept as it was.
    std::string oddByte;
};

DecodedText decodeText(std::string bytes);
std::string encodeText(const DecodedText& decoded);

}  // namespace store
