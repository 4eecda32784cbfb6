// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel for pixel, whether a window's grab shows a picture where it should.
#include <QImage>
#include <QPoint>

#include <sstream>

#include <gtest/gtest.h>

#include "lcd/catalogue.h"

namespace testing_support {

// Whether `shot` shows, over `area`, the pixels of `picture` placed with its
// top left corner at `corner`; if not, the first pixel that differs.
inline ::testing::AssertionResult showsPicture(const QImage& shot, const lcd::Rect& area, const QImage& picture,
                                               QPoint corner) {
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            const QRgb shown = shot.pixel(x, y), drawn = picture.pixel(x - corner.x(), y - corner.y());
            if (shown != drawn) {
                std::ostringstream where;
                where << "at " << x << "," << y << " the window shows " << std::hex << shown << ", the picture "
                      << drawn;
                return ::testing::AssertionFailure() << where.str();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
