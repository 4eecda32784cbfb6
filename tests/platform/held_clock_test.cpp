// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/held_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::HeldClock;
using platform::Millis;
using platform::Timer;
using platform::TimerScheduler;

namespace {

// A tick and a one-shot started together at 0, each firing recorded at the
// wall time the clock was brought to.
struct Held {
    // Declared first because the clock and both timers are built on it; members are constructed in
    // this order and destroyed in reverse.
    TimerScheduler scheduler;
    HeldClock clock{scheduler};
    Timer tick{scheduler, "Tick", 170};
    Timer oneShot{scheduler, "OneShot", 350};
    Millis wall = 0;
    std::vector<std::string> fired;
    Held() {
        for (Timer* t : {&tick, &oneShot}) {
            t->setHandler([this, t] { fired.push_back(t->name() + "@" + std::to_string(wall)); });
            t->setEnabled(true);
        }
        // Takes the place of the handler set in the loop, so this timer switches itself off after
        // one firing.
        oneShot.setHandler([this] {
            fired.push_back("OneShot@" + std::to_string(wall));
            oneShot.setEnabled(false);
        });
    }
    Millis runTo(Millis to) {
        // Set before the clock runs, because the handlers fire inside runUntil and label
        // themselves with this value.
        wall = to;
        return clock.runUntil(to);
    }
};

}  // namespace

TEST(HeldClock, AThreadHeldPastADeadlineHoldsTheGameWithItEveryTimerKeepingTheRestOfItsPeriod) {
    Held h;
    h.runTo(100);
    EXPECT_EQ(h.runTo(800), 630) << "held from the tick's deadline at 170";
    EXPECT_EQ(h.scheduler.now(), 170);
    // The tick's next period and the one-shot's rest (180) count from the end of the hold.
    Millis next = 0;
    ASSERT_TRUE(h.scheduler.nextDue(next));
    // The tick is due next at scheduler time 170 + 170 = 340; adding the 630 held gives wall time
    // 970.
    EXPECT_EQ(h.clock.toWall(next), 970);
    for (Millis t = 810; t <= 1200; t += 10) EXPECT_EQ(h.runTo(t), 0) << t;
    EXPECT_EQ(h.fired, (std::vector<std::string>{"Tick@800", "Tick@970", "OneShot@980", "Tick@1140"}));
    EXPECT_EQ(h.clock.held(), 630);
}

TEST(HeldClock, ALittleLateOrHeldBetweenDeadlinesTheTimersKeepTheirPhase) {
    Held h;
    EXPECT_EQ(h.runTo(165), 0) << "held before any deadline: nothing was late";
    EXPECT_EQ(h.runTo(200), 0) << "late by the tolerance";
    EXPECT_EQ(h.runTo(345), 0);
    EXPECT_EQ(h.runTo(360), 0);
    // The tick ran 30 late at 200, yet its next deadline stays 340, so it fires at 345, while the
    // one-shot due at 350 fires at 360.
    EXPECT_EQ(h.fired, (std::vector<std::string>{"Tick@200", "Tick@345", "OneShot@360"}));
    EXPECT_EQ(h.clock.held(), 0);
}

TEST(HeldClock, APausedGameIsNotHeldAndHoldsAddUp) {
    Held h;
    h.scheduler.pause();
    EXPECT_EQ(h.runTo(5000), 0) << "no timer was due";
    h.scheduler.resume();  // at 5000, 170 left of the tick
    EXPECT_EQ(h.runTo(5500), 330);
    EXPECT_EQ(h.runTo(6000), 330) << "late again from the tick's next deadline at 5670";
    EXPECT_EQ(h.clock.held(), 660);
    // The one-shot has not fired: it is due at scheduler time 5350, and wall time 6000 less the
    // 660 held is only 5340.
    EXPECT_EQ(h.fired, (std::vector<std::string>{"Tick@5500", "Tick@6000"}));
}
