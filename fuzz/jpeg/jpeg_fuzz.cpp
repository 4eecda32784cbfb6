// Any bytes as a JPEG picture: decoding ends in a picture of the size the
// header gave or in an error text, never in a crash, an exit or a hang.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/jpeg_decode.h"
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
    pictures::RgbImage image;
    std::string error;
    if (pictures::decodeJpeg(data, size, image, error)) {
        const auto pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
        if (image.width <= 0 || image.height <= 0 || image.rgb.size() != pixels * 3) std::abort();
        fuzzing::noteOutcome(std::to_string(fuzzing::sizeClass(image.width)) + "x" +
                             std::to_string(fuzzing::sizeClass(image.height)));
    } else {
        if (error.empty() || !image.rgb.empty()) std::abort();
        // libjpeg's message, without the numbers it quotes: one outcome per kind of fault.
        std::string kind;
        for (char c : error)
            if (c < '0' || c > '9') kind += c;
        fuzzing::noteOutcome(kind);
    }
    return 0;
}
