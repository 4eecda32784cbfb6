// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/jpeg_decode.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> encodedJpeg(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(200, 30, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG", 90);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

TEST(JpegDecode, DecodesAPictureAtItsSize) {
    const auto data = encodedJpeg(36, 34);
    pictures::RgbImage img;
    std::string error;
    ASSERT_TRUE(pictures::decodeJpeg(data.data(), data.size(), img, error)) << error;
    EXPECT_EQ(img.width, 36);
    EXPECT_EQ(img.height, 34);
    EXPECT_NEAR(img.rgb[0], 200, 8);
}

TEST(JpegDecode, DecodesStraightIntoAnOpaqueRgb32ImageWithItsColoursInPlace) {
    const auto data = encodedJpeg(36, 34);
    QImage image;
    std::string error;
    ASSERT_TRUE(pictures::decodeJpegInto(
        data.data(), data.size(), pictures::PixelLayout::Xrgb32,
        [&image](int width, int height) {
            image = QImage(width, height, QImage::Format_RGB32);
            return pictures::RowTarget{image.bits(), image.bytesPerLine()};
        },
        error))
        << error;
    ASSERT_EQ(image.size(), QSize(36, 34));
    const QRgb corner = image.pixel(35, 33);
    EXPECT_EQ(qAlpha(corner), 255);
    EXPECT_NEAR(qRed(corner), 200, 8);
    EXPECT_NEAR(qGreen(corner), 30, 8);
    EXPECT_NEAR(qBlue(corner), 40, 8);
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
        pictures::RgbImage img;
        std::string error;
        EXPECT_FALSE(pictures::decodeJpeg(data.data(), data.size(), img, error)) << data.size();
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(img.width, 0);
    }
}
