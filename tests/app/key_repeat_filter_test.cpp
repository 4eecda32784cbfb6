// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/key_repeat_filter.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Recorded {
    drivers::KeyRepeatFilter filter;
    std::vector<std::string> events;
    Recorded() {
        filter.keyDown = [this](int k, bool) { events.push_back("down " + std::to_string(k)); };
        filter.keyUp = [this](int k) { events.push_back("up " + std::to_string(k)); };
    }
    // Lets the hold-back time pass so a held-back release is delivered.
    void settle() { QTest::qWait(drivers::KeyRepeatFilter::kHoldBackMs * 4); }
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

TEST(KeyRepeatFilter, EventTimesTellARepeatFromASecondPressTheProgramWasTooBusyToSeparate) {
    // Both pairs reach the filter before its hold-back could end (a long
    // paint held the program): the repeat's release and press share their
    // time, the second press came 150 ms after its release.
    Recorded r;
    const int plus = Qt::Key_Plus;
    EXPECT_TRUE(r.filter.press(plus, false, 1000));
    r.filter.release(plus, false, 1400);
    EXPECT_FALSE(r.filter.press(plus, false, 1400)) << "a repeat";
    r.filter.release(plus, false, 1450);
    EXPECT_TRUE(r.filter.press(plus, false, 1600)) << "a new press";
    r.filter.release(plus, false, 1700);
    r.settle();
    const std::string d = "down " + std::to_string(plus), u = "up " + std::to_string(plus);
    EXPECT_EQ(r.events, (std::vector<std::string>{d, d, u, d, u}));
}

TEST(KeyRepeatFilter, RepeatsOfAKeyPressedInAnotherWindowAreNotItsPresses) {
    Recorded r;
    // Return held on the splash window: its repeats reach the device window.
    r.filter.press(Qt::Key_Return, true);
    r.filter.press(Qt::Key_Return, true);
    r.filter.release(Qt::Key_Return, false);
    r.settle();
    EXPECT_TRUE(r.events.empty());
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
