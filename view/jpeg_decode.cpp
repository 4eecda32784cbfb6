// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/jpeg_decode.h"

#include <bit>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace jpeg {
namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->escape, 1);
}

// A warning (a cut-off file, a corrupt segment) would give a half-grey
// picture; it is kept and counted as a failure instead of printed.
void onMessage(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
}

// Larger than any picture of the program by far; a header claiming more is
// refused before anything is allocated.
constexpr long kMaxPixels = 4096L * 4096L;

}  // namespace

bool decodeInto(const std::uint8_t* data, std::size_t size,
                const std::function<RowTarget(int width, int height)>& target, std::string& error) {
    if (!data || size == 0) {
        error = "Empty JPEG data";
        return false;
    }
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.output_message = onMessage;
    if (setjmp(err.escape)) {
        jpeg_destroy_decompress(&cinfo);
        error = err.message;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width == 0 || cinfo.image_height == 0 ||
        static_cast<long>(cinfo.image_width) * static_cast<long>(cinfo.image_height) > kMaxPixels) {
        jpeg_destroy_decompress(&cinfo);
        error = "Unsupported JPEG size";
        return false;
    }
    // libjpeg-turbo writes 0xFF into the extra byte; its order makes the native word 0xffRRGGBB.
    cinfo.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&cinfo);
    const RowTarget rows = target(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
    if (!rows.first) {
        jpeg_destroy_decompress(&cinfo);
        error = "No memory for the picture";
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = rows.first + static_cast<std::ptrdiff_t>(cinfo.output_scanline) * rows.stride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    const bool damaged = err.pub.num_warnings > 0;
    jpeg_destroy_decompress(&cinfo);
    if (damaged) {
        error = err.message;
        return false;
    }
    return true;
}

}  // namespace jpeg
