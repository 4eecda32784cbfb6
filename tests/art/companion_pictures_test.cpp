// SPDX-License-Identifier: GPL-3.0-or-later
// The device's own pictures and the companion windows' ones, drawn at a scale:
// each covers its model size scaled, and the splash picture cuts the case out
// of the lit device at whatever scale that device was drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <functional>
#include <string>

#include "art/colour_pictures.h"
#include "lcd/scale.h"

namespace {

TEST(CompanionPictures, EachCoversItsModelSizeScaled) {
    struct Case {
        std::string name;
        int width, height;
        std::function<QImage(double)> draw;
    };
    const std::vector<Case> cases{
        {"opened device", 766, 416, [](double s) { return art::drawOpenDevice(true, s); }},
        {"closed case", 386, 416, [](double s) { return art::drawClosedCase(s); }},
        {"author's photo", 252, 84, [](double s) { return art::drawAuthorPhoto(s); }},
        {"splash", 198, 170, [](double s) { return art::drawSplashPicture(art::drawOpenDevice(false, s), s); }},
    };
    for (const Case& c : cases) {
        for (double scale : {1.25, 2.5}) {
            SCOPED_TRACE(c.name + " at " + std::to_string(scale));
            EXPECT_EQ(c.draw(scale).size(), QSize(lcd::scaled(c.width, scale), lcd::scaled(c.height, scale)));
        }
    }
}

TEST(CompanionPictures, TheDeviceDrawnBothWaysAtOnceIsEachWayDrawnAlone) {
    const art::OpenDevice both = art::drawOpenDeviceBothWays(1.5);
    EXPECT_TRUE(both.pressed == art::drawOpenDevice(true, 1.5));
    EXPECT_TRUE(both.released == art::drawOpenDevice(false, 1.5));
}

double meanDifference(const QImage& a, const QImage& b) {
    long total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return static_cast<double>(total) / (3.0 * a.width() * a.height());
}

// Cut with 1x coordinates, a device drawn at 2x would give its top-left quarter.
TEST(CompanionPictures, SplashCutsTheDeviceAtTheDevicesOwnScale) {
    const QImage fromSmall = art::drawSplashPicture(art::drawOpenDevice(false, 1.0));
    const QImage fromLarge = art::drawSplashPicture(art::drawOpenDevice(false, 2.0));
    ASSERT_EQ(fromLarge.size(), fromSmall.size());
    EXPECT_LT(meanDifference(fromSmall, fromLarge), 4.0);
}

}  // namespace
