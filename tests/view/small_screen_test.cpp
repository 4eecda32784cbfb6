// SPDX-License-Identifier: GPL-3.0-or-later
// The device below 1x, as in full screen on a screen of 640 x 480: whole, and
// its LCD marks' letters as legible as on the 100 % picture made smaller.
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "art/item_pictures.h"
#include "lcd/whole_screen.h"
#include "support/form1_rig.h"
#include "view/screen_painter.h"

using lcd::Item;

namespace {

// The mean difference of a colour channel (0 to 255) over an area of two
// pictures, the expected one moved by up to a pixel each way to match best:
// a picture made smaller whole and one made of pictures made smaller one by
// one differ by a fraction of a pixel in places.
double areaDifference(const QImage& seen, const QImage& expected, const QRect& area) {
    double best = 255;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            long sum = 0;
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (!expected.rect().contains(x + dx, y + dy)) continue;
                    const QRgb p = seen.pixel(x, y);
                    const QRgb q = expected.pixel(x + dx, y + dy);
                    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
                    count += 3;
                }
            }
            if (count) best = std::min(best, static_cast<double>(sum) / count);
        }
    }
    return best;
}

// The program's pictures, drawn anew at the scales above 1.
struct Pictures {
    view::PictureSet set;
    Pictures() {
        set.load();
        set.setRenderer(art::drawItemPictures);
    }
};

}  // namespace

TEST(BelowOneX, TheLettersOfTheLcdMarksLookAsOnTheFullSizePictureMadeSmaller) {
    Pictures pictures;
    const lcd::Screen screen = lcd::everySegmentLit();
    const QImage full = view::paintDevice(screen, pictures.set, 1.0);
    // Full screen on 640 x 480, and half size, where the letters' one-pixel
    // strokes fell between the device pixels or merged.
    for (double scale : {640.0 / lcd::kOpenedWidth, 0.5}) {
        const QImage small = view::paintDevice(screen, pictures.set, scale);
        const QImage expected = full.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (Item lettered : {Item::Im_GameA, Item::Im_GameB, Item::Im_TimeAM, Item::Im_Miss1}) {
            SCOPED_TRACE(std::string(lcd::info(lettered).name) + " at " + std::to_string(scale));
            ASSERT_TRUE(screen.visible(lettered));
            const QRect area = view::deviceRect(view::ViewGeometry{scale, 1.0, {}}, lcd::info(lettered).rect);
            EXPECT_LT(areaDifference(small, expected, area), 16.0);
        }
    }
}

TEST(BelowOneX, FullScreenOnAScreenSmallerThanTheDeviceShowsItWhole) {
    testing_support::Form1Rig rig;
    rig.pictures.setRenderer(art::drawItemPictures);
    rig.form->centreOnScreen();
    const auto& front = lcd::info(Item::Im_Front).rect;
    QTest::mouseClick(rig.form.get(), Qt::LeftButton, {}, QPoint(front.left + front.width / 2, front.top + front.height / 2));
    ASSERT_EQ(rig.form->deviceWindow().clientWidth(), lcd::kOpenedWidth) << "opened";
    rig.form->setFullScreen(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.form->size() == QSize(640, 480); }));

    const view::ViewGeometry g = rig.form->viewGeometry();
    EXPECT_NEAR(g.scale, 640.0 / lcd::kOpenedWidth, 1e-9);
    const QRect device = view::deviceRect(g, {0, 0, lcd::kOpenedWidth, lcd::kHeight});
    EXPECT_EQ(device, QRect(0, (480 - 348) / 2, 640, 348)) << "as wide as the screen, centred";
    const QImage shown = rig.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(device), view::paintDevice(rig.form->deviceWindow().screen(), rig.pictures, g.scale));
    EXPECT_EQ(shown.pixel(320, device.top() - 1), view::kWindowColour.rgb());
    EXPECT_EQ(shown.pixel(320, device.bottom() + 1), view::kWindowColour.rgb());
}
