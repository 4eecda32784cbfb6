// SPDX-License-Identifier: GPL-3.0-or-later
// Every item's picture at the scales a screen shows: each covers its catalogue
// rectangle scaled, in the form the program draws it, and pictures laid side
// by side meet without a seam.
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "art/colour_pictures.h"
#include "art/item_pictures.h"
#include "lcd/catalogue.h"
#include "lcd/scale.h"

namespace {

using lcd::Item;

constexpr QRgb kInk = 0xFF000000;
constexpr QRgb kGrey = 0xFF888888;

const QImage& pictureOf(const std::array<QImage, lcd::kItemCount>& pictures, Item item) {
    return pictures[static_cast<std::size_t>(lcd::index(item))];
}

bool drawsNothing(const lcd::ItemInfo& info) { return info.art == lcd::Art::None || info.art == lcd::Art::Shape; }

class AtScale : public testing::TestWithParam<double> {};

TEST_P(AtScale, EveryPictureCoversItsScaledRectangleInTheProgramsForm) {
    const double scale = GetParam();
    const auto pictures = art::drawItemPictures(scale);
    for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
        const auto item = static_cast<Item>(i);
        const lcd::ItemInfo& info = lcd::info(item);
        const QImage& picture = pictureOf(pictures, item);
        SCOPED_TRACE(info.name);
        if (drawsNothing(info)) {
            EXPECT_TRUE(picture.isNull());
            continue;
        }
        ASSERT_FALSE(picture.isNull());
        const lcd::Rect r = lcd::scaled(info.rect, scale);
        EXPECT_EQ(picture.size(), QSize(r.width, r.height));
        const bool seeThrough = info.art == lcd::Art::TwoColour && info.transparent;
        EXPECT_EQ(picture.format(), seeThrough ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        if (info.art != lcd::Art::TwoColour) continue;
        // LCD ink has no shades: every pixel is ink or paper.
        const QRgb paper = seeThrough ? 0x00000000 : kGrey;
        for (int y = 0; y < picture.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) ASSERT_TRUE(line[x] == kInk || line[x] == paper) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenScales, AtScale, testing::Values(1.0, 1.25, 1.5, 2.0, 2.5, 3.0));

// Where a scaled edge falls between device pixels, a cut that rounded its
// size rather than its edges would leave a seam or an overlap.
class AtFractionalScale : public testing::TestWithParam<double> {};

// The largest difference of a colour channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// The push buttons are cut from the released device: laid over the pressed
// one at their scaled rectangles, they give back the released device, so no
// seam shows round a key. (Qt may blend a gradient's pixel a level apart when
// it paints on another thread: the pictures are drawn on several.)
TEST_P(AtFractionalScale, PushButtonsMeetThePressedDeviceWithoutASeam) {
    const double scale = GetParam();
    const auto pictures = art::drawItemPictures(scale);
    QImage laid = pictureOf(pictures, Item::Im_Base).copy();
    {
        QPainter p(&laid);
        for (Item key : {Item::Puls_Left, Item::Puls_Right, Item::Puls_GameA, Item::Puls_GameB, Item::Puls_Time}) {
            const lcd::Rect r = lcd::scaled(lcd::info(key).rect, scale);
            p.drawImage(QPoint(r.left, r.top), pictureOf(pictures, key));
        }
    }
    const QImage released = art::drawOpenDevice(false, scale);
    ASSERT_EQ(laid.size(), released.size());
    EXPECT_LE(largestDifference(laid, released), 1);
}

// An opaque segment is a grey box: the screen under it must be plain grey to
// its last pixel, or the box's edge shows when the segment lights.
TEST_P(AtFractionalScale, OpaqueSegmentsLieOnPlainGreyToTheirEdges) {
    const double scale = GetParam();
    const auto pictures = art::drawItemPictures(scale);
    for (Item screen : {Item::Im_SchermoL, Item::Im_SchermoR}) {
        const QImage& glass = pictureOf(pictures, screen);
        const lcd::Rect g = lcd::scaled(lcd::info(screen).rect, scale);
        for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
            const auto item = static_cast<Item>(i);
            const lcd::ItemInfo& info = lcd::info(item);
            if (info.art != lcd::Art::TwoColour || info.transparent) continue;
            const lcd::Rect s = lcd::scaled(info.rect, scale);
            const QSize size = pictureOf(pictures, item).size();
            for (int y = s.top; y < s.top + size.height(); ++y) {
                for (int x = s.left; x < s.left + size.width(); ++x) {
                    if (!g.contains(x, y)) continue;
                    ASSERT_EQ(glass.pixel(x - g.left, y - g.top), kGrey) << info.name << " at " << x << "," << y;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(HalfPixelEdges, AtFractionalScale, testing::Values(1.5, 2.5));

}  // namespace
