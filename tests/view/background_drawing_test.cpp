// SPDX-License-Identifier: GPL-3.0-or-later
// A window's new scale drawn away from its thread: the nearest pictures
// stand in meanwhile, only the last scale asked for is drawn next, a scale
// drawn ahead waits behind what the window asks for, only the shown scale and
// the one ahead are kept, and the drawing runs below the window thread's
// priority.
#include <QTest>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "view/picture_set.h"

using lcd::Item;

namespace {

// A renderer that draws each item as a plain picture of its scaled size,
// and holds each drawing until the test lets it finish.
struct HeldRenderer {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<double> asked;
    int released = 0;
    bool hold = true;
    std::thread::id thread;
    int niceness = 0;

    view::PictureSet::Items draw(double scale) {
        std::unique_lock lock(mutex);
        asked.push_back(scale);
        thread = std::this_thread::get_id();
        niceness = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
        changed.notify_all();
        changed.wait(lock, [&] { return !hold || released >= static_cast<int>(asked.size()); });
        view::PictureSet::Items items;
        const lcd::Rect r = lcd::info(Item::Im_Boat1).rect;
        items[static_cast<std::size_t>(lcd::index(Item::Im_Boat1))] =
            QImage(static_cast<int>(r.width * scale), static_cast<int>(r.height * scale), QImage::Format_RGB32);
        return items;
    }
    void stopHolding() {
        const std::lock_guard lock(mutex);
        hold = false;
        changed.notify_all();
    }
    // Lets the drawings asked for so far finish.
    void releaseAll() {
        const std::lock_guard lock(mutex);
        released = static_cast<int>(asked.size());
        changed.notify_all();
    }
    bool waitAsked(std::size_t count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return asked.size() >= count; });
    }
    std::vector<double> askedSoFar() {
        const std::lock_guard lock(mutex);
        return asked;
    }
};

struct Rig {
    HeldRenderer renderer;
    int drawnCalls = 0;
    std::unique_ptr<view::PictureSet> set = std::make_unique<view::PictureSet>();
    view::PictureSet& pictures = *set;
    Rig() {
        pictures.load();
        pictures.setRenderer([this](double scale, QThreadPool*) { return renderer.draw(scale); });
        pictures.drawInBackground([this] { ++drawnCalls; });
    }
    // A drawing still held would keep the set from going.
    ~Rig() {
        renderer.stopHolding();
        set.reset();
    }
    // Lets every drawing finish and waits until the window has been told of `calls` in all.
    bool settle(int calls) {
        return QTest::qWaitFor([&] {
            renderer.releaseAll();
            return drawnCalls >= calls;
        });
    }
};

}  // namespace

TEST(BackgroundDrawing, TheLoadedPicturesStandInUntilTheNewScaleIsDrawnThenTheWindowIsTold) {
    Rig rig;
    const auto standIn = rig.pictures.shownAt(2.0);
    EXPECT_EQ(standIn.scale, 1.0) << "nothing drawn yet: the loaded pictures, stretched";
    EXPECT_EQ(standIn.forItem(Item::Im_Boat1), rig.pictures.forItem(Item::Im_Boat1));
    ASSERT_TRUE(rig.renderer.waitAsked(1));
    EXPECT_NE(rig.renderer.thread, std::this_thread::get_id()) << "drawn on the window's thread";
    EXPECT_GT(rig.renderer.niceness, getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())))
        << "the drawing must yield to the window's thread";

    ASSERT_TRUE(rig.settle(1));
    const auto drawn = rig.pictures.shownAt(2.0);
    EXPECT_EQ(drawn.scale, 2.0);
    ASSERT_TRUE(drawn.forItem(Item::Im_Boat1));
    EXPECT_EQ(drawn.forItem(Item::Im_Boat1)->width(), lcd::info(Item::Im_Boat1).rect.width * 2);
    EXPECT_EQ(rig.renderer.askedSoFar(), std::vector<double>{2.0}) << "asked again, drawn once";
    EXPECT_EQ(rig.drawnCalls, 1);
}

TEST(BackgroundDrawing, OfTheScalesAskedForDuringADrawingOnlyTheLastIsDrawnAndTheNearestStandsIn) {
    Rig rig;
    rig.pictures.shownAt(2.0);
    ASSERT_TRUE(rig.renderer.waitAsked(1));
    // A resize passing through scales while 2 is being drawn.
    for (double scale : {2.2, 2.6, 3.0}) EXPECT_EQ(rig.pictures.shownAt(scale).scale, 1.0);
    ASSERT_TRUE(rig.settle(2));
    EXPECT_EQ(rig.renderer.askedSoFar(), (std::vector<double>{2.0, 3.0}));
    EXPECT_EQ(rig.pictures.shownAt(3.0).scale, 3.0);
    // Between 2 and 3, both drawn: the nearer one stands in.
    EXPECT_EQ(rig.pictures.shownAt(2.2).scale, 2.0);
    EXPECT_EQ(rig.pictures.shownAt(2.8).scale, 3.0);
}

TEST(BackgroundDrawing, AScaleDrawnAheadWaitsBehindTheShownOneAndTellsNobody) {
    Rig rig;
    rig.pictures.drawAhead(1.5);
    ASSERT_TRUE(rig.renderer.waitAsked(1));
    rig.pictures.drawAhead(4.0);
    rig.pictures.shownAt(2.0);
    ASSERT_TRUE(rig.settle(1));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        rig.renderer.releaseAll();
        return rig.renderer.askedSoFar().size() == 3;
    }));
    EXPECT_EQ(rig.renderer.askedSoFar(), (std::vector<double>{1.5, 2.0, 4.0}));
    // The next scale asked for is drawn only once the one ahead is in.
    rig.pictures.shownAt(3.0);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        rig.renderer.releaseAll();
        return rig.renderer.askedSoFar().size() == 4;
    }));
    EXPECT_EQ(rig.drawnCalls, 1) << "only the window's own scale is news to it";
    EXPECT_EQ(rig.pictures.shownAt(4.0).scale, 4.0) << "drawn ahead, there when asked for";
}

TEST(BackgroundDrawing, OnlyTheShownScaleAndTheOneDrawnAheadOfItAreKept) {
    Rig rig;
    // Zoomed a step at a time, the next step drawn ahead of each.
    const auto drawn = [&rig](double scale, std::size_t asked) {
        return QTest::qWaitFor([&] {
            rig.renderer.releaseAll();
            return rig.renderer.askedSoFar().size() == asked && rig.pictures.shownAt(scale).scale == scale;
        });
    };
    rig.pictures.shownAt(2.0);
    rig.pictures.drawAhead(2.5);
    ASSERT_TRUE(drawn(2.5, 2));
    rig.pictures.drawAhead(3.0);
    ASSERT_TRUE(drawn(3.0, 3));
    EXPECT_EQ(rig.pictures.shownAt(2.5).scale, 2.5);
    EXPECT_EQ(rig.pictures.shownAt(2.0).scale, 2.5) << "the scale left behind is released: the nearest stands in";
}

TEST(BackgroundDrawing, WithoutItTheScaleIsDrawnAtOnce) {
    HeldRenderer renderer;
    renderer.hold = false;
    view::PictureSet pictures;
    pictures.load();
    pictures.setRenderer([&](double scale, QThreadPool*) { return renderer.draw(scale); });
    EXPECT_EQ(pictures.shownAt(2.0).scale, 2.0);
    EXPECT_EQ(renderer.thread, std::this_thread::get_id());
}

TEST(BackgroundDrawing, GoneWhileDrawingItWaitsForTheDrawingAndDropsIt) {
    Rig rig;
    rig.pictures.shownAt(2.0);
    ASSERT_TRUE(rig.renderer.waitAsked(1));
    rig.renderer.releaseAll();
    rig.set.reset();
    QTest::qWait(50);  // a result delivered now would reach a set that is gone
    EXPECT_EQ(rig.drawnCalls, 0);
}
