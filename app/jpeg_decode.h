#pragma once
// JPEG decoding through libjpeg with an error manager that returns instead of
// ending the program, so a corrupt picture is reported and the program goes on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3, rows top to bottom
};

// Decodes into `out`; on failure returns false and sets `error` to libjpeg's text.
bool decodeJpeg(const std::uint8_t* data, std::size_t size, RgbImage& out, std::string& error);

}  // namespace pictures
