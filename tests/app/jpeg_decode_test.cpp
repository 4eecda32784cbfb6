// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/jpeg_decode.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Round-trips small pictures through memory: Qt encodes a flat-coloured image as JPEG, and
// jpeg::decodeInto turns the bytes back into pixels. The decoder asks a callback for its
// destination once it knows the width and height, so the image is made there and its rows are
// filled in place. The tests cover a good picture, damaged data and a destination without memory,
// and each refusal must come with an error text.
std::vector<std::uint8_t> encodedJpeg(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(200, 30, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG", 90);
    return {bytes.begin(), bytes.end()};
}

// Decodes as the picture set does, into an image made at the size the header gives.
bool decodeIntoImage(const std::vector<std::uint8_t>& data, QImage& image, std::string& error) {
    return jpeg::decodeInto(
        data.data(), data.size(),
        [&image](int width, int height) {
            // The assignment replaces the pixel buffer, so bits() may be asked for only after it,
            // and the image must stay as it is until decodeInto returns.
            image = QImage(width, height, QImage::Format_RGB32);
            return jpeg::RowTarget{image.bits(), image.bytesPerLine()};
        },
        error);
}

}  // namespace

TEST(JpegDecode, DecodesStraightIntoAnOpaqueRgb32ImageAtItsSizeWithItsColoursInPlace) {
    // Neither side is a multiple of 8, so the last JPEG blocks are only partly picture, and
    // unequal sides would show a swap.
    const auto data = encodedJpeg(36, 34);
    QImage image;
    std::string error;
    ASSERT_TRUE(decodeIntoImage(data, image, error)) << error;
    ASSERT_EQ(image.size(), QSize(36, 34));
    for (const QRgb pixel : {image.pixel(0, 0), image.pixel(35, 33)}) {
        EXPECT_EQ(qAlpha(pixel), 255);
        // JPEG is lossy, so red may come back as 192 to 208.
        EXPECT_NEAR(qRed(pixel), 200, 8);
        EXPECT_NEAR(qGreen(pixel), 30, 8);
        EXPECT_NEAR(qBlue(pixel), 40, 8);
    }
}

TEST(JpegDecode, DamagedDataIsAnErrorNotACrashOrAnExit) {
    const auto good = encodedJpeg(40, 40);
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        {0xFF, 0xD8},
        {'n', 'o', 't', ' ', 'a', ' ', 'j', 'p', 'e', 'g'},
        std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),  // cut off
    };
    for (const auto& data : bad) {
        QImage image;
        std::string error;
        EXPECT_FALSE(decodeIntoImage(data, image, error)) << data.size();
        EXPECT_FALSE(error.empty()) << data.size();
    }
}

TEST(JpegDecode, ATargetWithNoMemoryGivesUpWithAnError) {
    const auto data = encodedJpeg(8, 8);
    std::string error;
    EXPECT_FALSE(jpeg::decodeInto(
        data.data(), data.size(), [](int, int) { return jpeg::RowTarget{}; }, error));
    EXPECT_FALSE(error.empty());
}
