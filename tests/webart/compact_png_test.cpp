// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <filesystem>

#include "tools/webart/compact_png.h"

namespace {

// Rows of text-like strokes on a flat page, with an odd width so that rows
// of three bytes a pixel end off a 32-bit boundary.
QImage drawn(QImage::Format format) {
    QImage image(37, 9, format);
    if (format == QImage::Format_Indexed8)
        image.setColorTable({qRgb(250, 248, 240), qRgb(20, 20, 30), qRgba(0, 0, 0, 0), qRgba(200, 40, 40, 128)});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The shade runs from 0 to 3, so it is always a valid index into the four colours
            // above: x = 1, y = 0 gives 7 % 4 = 3. In the formats with alpha it also sets the
            // opacity, from 80 to 230, so no pixel there is fully opaque.
            const int shade = (x * 7 + y * 3) % 4;
            if (format == QImage::Format_Indexed8)
                image.setPixel(x, y, static_cast<uint>(shade));
            else
                image.setPixelColor(x, y, QColor(shade * 60, 255 - x * 5, y * 20, format == QImage::Format_RGB32 ? 255 : 80 + shade * 50));
        }
    return image;
}

TEST(CompactPng, EveryKindOfImageReadsBackAsTheSamePixels) {
    const auto file = std::filesystem::temp_directory_path() / "compact_png_test.png";
    for (QImage::Format format : {QImage::Format_Indexed8, QImage::Format_RGB32, QImage::Format_ARGB32,
                                  QImage::Format_ARGB32_Premultiplied}) {
        const QImage image = drawn(format);
        webart::saveCompactPng(image, file);
        const QImage read(QString::fromStdString(file.string()));
        ASSERT_FALSE(read.isNull()) << format;
        // Only the palette has to survive as a format. The direct-colour images may read back in
        // another format than they were saved from, so those are held to their pixels alone.
        EXPECT_EQ(read.format() == QImage::Format_Indexed8, format == QImage::Format_Indexed8) << format;
        // Converting both sides to one format compares colours instead of palette indices or
        // premultiplied bytes.
        EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32)) << format;
    }
    std::filesystem::remove(file);
}

TEST(CompactPng, AFileThatCannotBeWrittenThrows) {
    // The folder does not exist, so the file cannot be created in it.
    EXPECT_THROW(webart::saveCompactPng(drawn(QImage::Format_RGB32), "/nonexistent-folder/strip.png"),
                 std::runtime_error);
}

}  // namespace
