// SPDX-License-Identifier: GPL-3.0-or-later
// The device window resized by its border on a screen of 1280 x 800: the
// right edge, the bottom edge and the corner between them follow the pointer
// at the device's aspect, from 100 % to the most the screen holds (167 %, the
// largest step that fits being 150 %), the window's top-left kept. The
// device sees none of those presses, and the new zoom is told once, at the end.
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "opened_device.h"

namespace {

constexpr int kMost = 167;  // 1280 * 100 / 766 and no more

struct Resizable : testing_support::OpenedDevice {
    std::vector<int> told;  // each zoom the window told of
    // At the screen's top-left, where it may grow to the most the screen holds.
    Resizable() {
        form->moveTo(0, 0);
        form->onZoomChanged = [this](int percent) { told.push_back(percent); };
    }
    // A drag with the left button from `from` through each point of `path`, in the window's pixels.
    void drag(QPoint from, std::initializer_list<QPoint> path) {
        QTest::mousePress(form.get(), Qt::LeftButton, {}, from);
        for (QPoint p : path) QTest::mouseMove(form.get(), p);
        QTest::mouseRelease(form.get(), Qt::LeftButton, {}, *(path.end() - 1));
    }
    // The corner dragged to where the window is as wide as at `percent`,
    // from the screen's top-left (where a zoom key may have moved it from).
    void resizeTo(int percent) {
        form->moveTo(0, 0);
        const QPoint corner(form->width() - 3, form->height() - 3);
        drag(corner, {QPoint(static_cast<int>(std::lround(766 * percent / 100.0)) - 3, 20)});
        ASSERT_EQ(form->zoom(), percent);
    }
};

}  // namespace

TEST(WindowResize, TheCornerAndEachEdgeFollowThePointerAtTheDevicesAspectTheTopLeftKept) {
    struct Case {
        const char* what;
        QPoint press;  // 3 px inside the band's outer edge: the edge keeps that distance from the pointer
        QPoint to;
        int zoom;
        QSize size;
        QPoint place{0, 0};
    };
    const Case cases[] = {
        {"the corner", {763, 413}, {1046, 500}, 137, {1049, 570}},
        {"the corner pulled farther down than right", {763, 413}, {800, 567}, 137, {1049, 570}},
        {"the right edge", {763, 200}, {1046, 10}, 137, {1049, 570}},
        {"the bottom edge", {300, 413}, {10, 567}, 137, {1049, 570}},
        {"the corner pushed in past 100 %", {763, 413}, {400, 200}, 100, {766, 416}},
        {"the corner pulled past the screen", {763, 413}, {3000, 3000}, kMost, {1279, 695}},
        {"the right edge pulled past the screen", {763, 200}, {2500, 200}, kMost, {1279, 695}},
        // Grown no farther than the room between its top-left and the screen's edges.
        {"the corner pulled past the screen from the middle", {763, 413}, {3000, 3000}, 127, {973, 528}, {300, 100}},
        {"the right edge pulled past the screen low down", {763, 200}, {2500, 200}, 120, {919, 499}, {0, 300}},
        {"the corner from too near the edge to grow", {763, 413}, {3000, 3000}, 100, {766, 416}, {1000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Resizable d;
        d.form->moveTo(c.place.x(), c.place.y());
        const QPoint place = d.form->pos();
        const int dragX = d.form->deviceWindow().dragX();
        d.drag(c.press, {(c.press + c.to) / 2, c.to});
        EXPECT_EQ(d.form->zoom(), c.zoom);
        EXPECT_EQ(d.form->size(), c.size);
        EXPECT_DOUBLE_EQ(d.form->viewGeometry().scale, c.zoom / 100.0) << "the pictures are asked for at the new scale";
        EXPECT_EQ(d.form->pos(), place) << "a press the device saw would have dragged the window";
        EXPECT_EQ(d.form->deviceWindow().dragX(), dragX);
        EXPECT_FALSE(d.form->deviceWindow().captured());
        EXPECT_EQ(d.told, c.zoom == 100 ? std::vector<int>{} : std::vector<int>{c.zoom}) << "once, when let go";
    }
}

TEST(WindowResize, TheKeysAndTheWheelStepFromAZoomBetweenStepsAndCtrl0IsStill100) {
    Resizable d;
    d.resizeTo(137);
    d.key(Qt::Key_Plus);
    EXPECT_EQ(d.form->zoom(), 150);
    d.resizeTo(137);
    d.key(Qt::Key_Minus);
    EXPECT_EQ(d.form->zoom(), 100);
    d.resizeTo(kMost);
    d.key(Qt::Key_Plus);
    EXPECT_EQ(d.form->zoom(), kMost) << "no larger step fits";
    d.key(Qt::Key_Minus);
    EXPECT_EQ(d.form->zoom(), 150);
    d.resizeTo(120);
    d.wheel(120);
    EXPECT_EQ(d.form->zoom(), 150);
    d.resizeTo(137);
    d.key(Qt::Key_0);
    EXPECT_EQ(d.form->zoom(), 100);
    EXPECT_EQ(d.form->size(), QSize(766, 416));
    EXPECT_EQ(d.told, (std::vector<int>{137, 150, 137, 100, kMost, 150, 120, 150, 137, 100}));
}

TEST(WindowResize, TheBandShowsItsResizeCursorAndIsNoneInFullScreen) {
    Resizable d;
    struct Case {
        QPoint at;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {{765, 415}, Qt::SizeFDiagCursor}, {{760, 410}, Qt::SizeFDiagCursor}, {{762, 200}, Qt::SizeHorCursor},
        {{300, 412}, Qt::SizeVerCursor},   {{759, 200}, Qt::ArrowCursor},     {{300, 409}, Qt::ArrowCursor},
    };
    for (const Case& c : cases) {
        QTest::mouseMove(d.form.get(), c.at);
        EXPECT_EQ(d.form->cursor().shape(), c.shape) << c.at.x() << ", " << c.at.y();
    }

    d.key(Qt::Key_F11, Qt::NoModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.form->size() == QSize(1280, 800); }));
    QTest::mouseMove(d.form.get(), QPoint(1278, 798));
    EXPECT_NE(d.form->cursor().shape(), Qt::SizeFDiagCursor);
    d.drag({1278, 798}, {{1000, 600}});
    EXPECT_EQ(d.form->zoom(), 100);
    EXPECT_EQ(d.form->size(), QSize(1280, 800));
    EXPECT_TRUE(d.told.empty());
}

TEST(WindowResize, AZoomBetweenStepsIsTakenAsItIsAndOneLargerThanTheScreenHoldsIsTheLargestStepThatFits) {
    struct Case {
        int asked, zoom;
        QSize closedCase;
    };
    const Case cases[] = {
        {137, 137, {529, 570}}, {kMost, kMost, {645, 695}}, {kMost + 1, 150, {579, 624}},
        {400, 150, {579, 624}}, {1000, 150, {579, 624}},    {99, 100, {386, 416}},
    };
    for (const Case& c : cases) {
        testing_support::Form1Rig rig;
        rig.form->setZoom(c.asked);
        EXPECT_EQ(rig.form->zoom(), c.zoom) << c.asked;
        EXPECT_EQ(rig.form->size(), c.closedCase) << c.asked;
    }
}

TEST(WindowResize, AWindowAlreadyPastTheScreensEdgeShrinksButGrowsNoMore) {
    Resizable d;
    d.form->setZoom(150);
    d.form->moveTo(400, 0);  // 600, 0 at 150 %: 1149 wide, 469 px past the right edge
    d.drag({1146, 621}, {{2000, 900}, {3000, 3000}});
    EXPECT_EQ(d.form->zoom(), 150);
    d.drag({1146, 621}, {{1046, 500}});
    EXPECT_EQ(d.form->zoom(), 137);
    EXPECT_EQ(d.form->pos(), QPoint(600, 0));
}
