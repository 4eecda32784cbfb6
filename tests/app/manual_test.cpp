// SPDX-License-Identifier: GPL-3.0-or-later
#include "manual/manual_window.h"

#include <gtest/gtest.h>

#include "lcd/catalogue.h"
#include "manual/manual_text.h"

namespace {

// Checks the manual's pictures and its window against the real artwork, which is loaded once and
// shared by the tests. A picture is asked for by name from manual::manualPicture, and the scene
// pictures are compared pixel by pixel with the artwork of one segment. The window must then hold
// the same names as image resources of its document.
struct LoadedPictures : view::PictureSet {
    LoadedPictures() { load(); }
};

const view::PictureSet& pictures() {
    static const LoadedPictures set;
    return set;
}

}  // namespace

TEST(Manual, EveryPictureTheTextShowsIsDrawn) {
    const QStringList names = manual::pictureNames();
    EXPECT_GE(names.size(), 4);
    for (const QString& name : names) EXPECT_FALSE(manual::manualPicture(name, pictures()).isNull()) << name.toStdString();
}

TEST(Manual, TheDevicePicturesShowTheSegmentsOfTheirScene) {
    ASSERT_TRUE(pictures().errors().empty()) << "artwork missing";
    // The top person of column 2 is drawn with every segment lit, and not in
    // the Game A scene, where nobody is at that place.
    const QImage every = manual::manualPicture("scene:every", pictures());
    const QImage man = pictures().forItem(lcd::Item::Im_Man21)->toImage();
    const auto& r = lcd::info(lcd::Item::Im_Man21).rect;
    QPoint ink(-1, -1);
    // Finds the first opaque, dark pixel, row by row; ink.x() stays -1 until then, which also ends
    // both loops.
    for (int y = 0; y < man.height() && ink.x() < 0; ++y)
        for (int x = 0; x < man.width() && ink.x() < 0; ++x)
            if (qAlpha(man.pixel(x, y)) && qGray(man.pixel(x, y)) < 64) ink = {x, y};
    ASSERT_GE(ink.x(), 0);
    // The ink is relative to the segment's own picture, so the segment's left and top are added to
    // reach the same point in the scene.
    EXPECT_EQ(every.pixel(r.left + ink.x(), r.top + ink.y()), man.pixel(ink));

    const QImage game = manual::manualPicture("scene:gameA", pictures());
    EXPECT_NE(game.pixel(r.left + ink.x(), r.top + ink.y()), man.pixel(ink));
    EXPECT_EQ(game.size(), QSize(766, 416));
}

TEST(Manual, TheWindowShowsTheTextWithItsPictures) {
    manual::ManualWindow window(pictures());
    const QString text = window.toPlainText();
    for (const char* heading : {"How to play", "The controls", "Scoring", "Misses and game over", "The menu"})
        EXPECT_TRUE(text.contains(heading)) << heading;
    for (const QString& name : manual::pictureNames())
        EXPECT_FALSE(window.document()->resource(QTextDocument::ImageResource, QUrl(name)).isNull()) << name.toStdString();
}
