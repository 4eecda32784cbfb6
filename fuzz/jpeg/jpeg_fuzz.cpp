// Any bytes as a JPEG picture: decoding ends in a picture of the size the
// header gave or in an error text, never in a crash, an exit or a hang.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/jpeg_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pictures::RgbImage image;
    std::string error;
    if (pictures::decodeJpeg(data, size, image, error)) {
        const auto pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
        if (image.width <= 0 || image.height <= 0 || image.rgb.size() != pixels * 3) std::abort();
    } else if (error.empty() || !image.rgb.empty()) {
        std::abort();
    }
    return 0;
}
