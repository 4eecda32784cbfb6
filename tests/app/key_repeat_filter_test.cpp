#include "app/key_repeat_filter.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/device_keys.h"
#include "game/input.h"

namespace {

struct Recorded {
    app::KeyRepeatFilter filter;
    std::vector<std::string> events;
    Recorded() {
        filter.keyDown = [this](int k) { events.push_back("down " + std::to_string(k)); };
        filter.keyUp = [this](int k) { events.push_back("up " + std::to_string(k)); };
    }
    // Lets the hold-back time pass so a held-back release is delivered.
    void settle() { QTest::qWait(app::KeyRepeatFilter::kHoldBackMs * 4); }
};

}  // namespace

TEST(KeyRepeatFilter, AHeldKeyGivesRepeatedDownsAndOneUp) {
    Recorded r;
    const int left = Qt::Key_Left;
    r.filter.press(left, false);
    // X11 repeats: flagged pairs, and one pair that came unflagged.
    r.filter.release(left, true);
    r.filter.press(left, true);
    r.filter.release(left, false);
    r.filter.press(left, false);
    r.filter.release(left, false);
    r.settle();
    const std::string d = "down " + std::to_string(left), u = "up " + std::to_string(left);
    EXPECT_EQ(r.events, (std::vector<std::string>{d, d, d, u}));
}

TEST(KeyRepeatFilter, LosingTheFocusReleasesEveryHeldKey) {
    Recorded r;
    r.filter.press(Qt::Key_Left, false);
    r.filter.press(Qt::Key_Right, false);
    r.filter.focusLost();
    EXPECT_EQ(r.events.size(), 4u);
    EXPECT_EQ(r.events[2].substr(0, 2), "up");
    EXPECT_EQ(r.events[3].substr(0, 2), "up");
    r.filter.release(Qt::Key_Left, false);  // the late release from the toolkit adds nothing
    r.settle();
    EXPECT_EQ(r.events.size(), 4u);
}

TEST(DeviceKeyCode, ArrowsAreTheCodesTheGameTestsAndAnyOtherKeyIsNone) {
    EXPECT_EQ(app::deviceKeyCode(Qt::Key_Left), 37);
    EXPECT_EQ(app::deviceKeyCode(Qt::Key_Right), 39);
    for (int other : {Qt::Key_A, Qt::Key_F1, Qt::Key_Escape, Qt::Key_Up, Qt::Key_Space})
        EXPECT_EQ(app::deviceKeyCode(other), game::kVkOther) << other;
}
