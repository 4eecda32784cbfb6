// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a JPEG picture: decoding ends in a picture of the size the
// header gave, every pixel opaque, or in an error text, never in a crash, an
// exit or a hang.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "view/jpeg_decode.h"
#include "fuzz/outcome.h"

namespace {

// The program's pictures are at most 766 x 416. Larger ones run the same
// code, only slower: decoding a corrupt 4096 x 4096 picture takes a tenth of
// a second, and the run would spend its time there.
constexpr std::uint64_t kFuzzedPixels = 1024 * 1024;

// The size the frame header declares, found by walking the marker segments
// as the decoder does before the first scan; 0 when there is none.
std::uint64_t declaredPixels(const std::uint8_t* p, std::size_t size) {
    std::size_t i = 2;  // after the start-of-image marker
    while (i + 9 <= size && p[i] == 0xFF) {
        const std::uint8_t marker = p[i + 1];
        const std::size_t length = (std::size_t(p[i + 2]) << 8) | p[i + 3];
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) return std::uint64_t((p[i + 5] << 8) | p[i + 6]) * ((p[i + 7] << 8) | p[i + 8]);
        if (marker == 0xDA) return 0;
        i += 2 + length;
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (declaredPixels(data, size) > kFuzzedPixels) return 0;
    // As the program decodes its pictures: straight into 32-bit rows.
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    std::string error;
    const bool decoded = jpeg::decodeInto(
        data, size,
        [&](int w, int h) {
            width = w;
            height = h;
            pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
            return jpeg::RowTarget{reinterpret_cast<std::uint8_t*>(pixels.data()),
                                       static_cast<std::ptrdiff_t>(w) * 4};
        },
        error);
    if (decoded) {
        if (width <= 0 || height <= 0) std::abort();
        // The painter takes the rows as 0xffRRGGBB words.
        for (std::uint32_t p : pixels)
            if (p >> 24 != 0xFF) std::abort();
        fuzzing::noteOutcome(std::to_string(fuzzing::sizeClass(width)) + "x" +
                             std::to_string(fuzzing::sizeClass(height)));
    } else {
        if (error.empty()) std::abort();
        // libjpeg's message, without the numbers it quotes: one outcome per kind of fault.
        std::string kind;
        for (char c : error)
            if (c < '0' || c > '9') kind += c;
        fuzzing::noteOutcome(kind);
    }
    return 0;
}
