// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/text_encoding.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using store::decodeText;
using store::Encoding;

TEST(TextEncoding, AUtf16ExportDecodesToItsTextAndAnyOtherFileStaysAsItIs) {
    using namespace std::string_literals;
    const auto le = decodeText("\xFF\xFE" "R\0E\0\xE9\0\r\0\n\0\x3D\xD8\x00\xDE"s);
    EXPECT_EQ(le.encoding, Encoding::Utf16LE);
    EXPECT_EQ(le.text, "RE\xC3\xA9\r\n\xF0\x9F\x98\x80");  // é and a pair of surrogates
    const auto be = decodeText("\xFE\xFF\0R\0E"s);
    EXPECT_EQ(be.encoding, Encoding::Utf16BE);
    EXPECT_EQ(be.text, "RE");
    const std::string ansi = "REGEDIT4\r\n\xFF\xFE";
    const auto plain = decodeText(ansi);
    EXPECT_EQ(plain.encoding, Encoding::Bytes);
    EXPECT_EQ(plain.text, ansi);
}

TEST(TextEncoding, EveryFileEncodesBackToItsOwnBytes) {
    using namespace std::string_literals;
    std::vector<std::string> files = {
        "\xFF\xFE"s,
        "\xFF\xFE" "A"s,                         // an odd last byte
        "\xFF\xFE\x00\xD8" "A\0"s,               // a lone high surrogate
        "\xFF\xFE\x00\xDC\x00\xD8"s,             // a low one before a high one
        "\xFE\xFF\xD8\x00\xDC\x00\xDB\xFF"s,     // a pair, then a high surrogate at the end
        "\xFF\xFE\xFF\xFF\x00\x00\x80\x00"s,     // U+FFFF, NUL, U+0080
    };
    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
        std::string bytes = i % 2 ? "\xFF\xFE" : "\xFE\xFF";
        const int length = static_cast<int>(random() % 40);
        for (int k = 0; k < length; ++k) {
            // Mostly surrogates and ASCII, where the trouble would be.
            const unsigned r = random() % 4;
            bytes += static_cast<char>(r == 0 ? 0xD8 + random() % 8 : r == 1 ? 0 : random() % 256);
        }
        files.push_back(bytes);
    }
    for (const auto& bytes : files) {
        const auto decoded = decodeText(bytes);
        ASSERT_NE(decoded.encoding, Encoding::Bytes);
        ASSERT_EQ(store::encodeText(decoded), bytes);
    }
}

}  // namespace
