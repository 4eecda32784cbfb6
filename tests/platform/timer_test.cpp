// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Timer;
using platform::TimerScheduler;
using platform::VirtualClock;

namespace {

// Drives timers on virtual time and compares which fired, in what order and when. A test builds
// its timers on the shared scheduler, gives them recording handlers, enables them and advances the
// clock. The resulting "name@time" strings are the whole evidence, so an extra, missing or
// misplaced firing fails the comparison. One test instead runs a scheduler directly with
// SkipMissed, and the last two cover pause and resume.
struct Clocked {
    TimerScheduler scheduler;
    VirtualClock clock{scheduler};
    std::vector<std::string> fired;
    // The handler keeps a reference to the timer and a pointer to this object, so both must
    // outlive any firing. Inside one long advance, now() is the deadline being served, not the end
    // of the advance.
    void record(Timer& t) {
        t.setHandler([this, &t] { fired.push_back(t.name() + "@" + std::to_string(scheduler.now())); });
    }
};

}  // namespace

TEST(Timer, FiresEveryIntervalFromTheMomentItIsEnabled) {
    Clocked c;
    Timer t(c.scheduler, "T", 170);
    c.record(t);
    c.clock.advance(100);
    t.setEnabled(true);
    c.clock.advance(600);
    // Enabled at 100, so the firings fall at 100 + 170 and every 170 after that; the next, at 780,
    // lies beyond the end at 700.
    EXPECT_EQ(c.fired, (std::vector<std::string>{"T@270", "T@440", "T@610"}));
}

TEST(Timer, EnablingAnEnabledTimerOrSettingTheSameIntervalDoesNotRestartIt) {
    Clocked c;
    Timer t(c.scheduler, "T", 100);
    c.record(t);
    t.setEnabled(true);
    c.clock.advance(60);
    t.setEnabled(true);
    t.setInterval(100);
    c.clock.advance(40);
    // 60 + 40 completes the original period. A restart at 60 would have put the firing at 160.
    EXPECT_EQ(c.fired, (std::vector<std::string>{"T@100"}));
}

TEST(Timer, ADifferentIntervalRestartsTheRunningPeriodFromNow) {
    Clocked c;
    Timer t(c.scheduler, "T", 90);
    c.record(t);
    t.setEnabled(true);
    c.clock.advance(50);
    t.setInterval(140);
    c.clock.advance(200);
    // The 50 already elapsed is dropped: the new period runs from 50 to 50 + 140 = 190.
    EXPECT_EQ(c.fired, (std::vector<std::string>{"T@190"}));
}

TEST(Timer, IntervalChangedWhileDisabledTakesEffectAtTheNextEnable) {
    Clocked c;
    Timer t(c.scheduler, "T", 1);
    c.record(t);
    t.setInterval(900);
    c.clock.advance(10);
    t.setEnabled(true);
    c.clock.advance(1000);
    EXPECT_EQ(c.fired, (std::vector<std::string>{"T@910"}));
}

TEST(Timer, IntervalOneIsTheNextOpportunityAndAHandlerCanSwitchToTheLongPeriod) {
    Clocked c;
    Timer t(c.scheduler, "Clock", 1);
    t.setHandler([&] {
        c.fired.push_back("Clock@" + std::to_string(c.scheduler.now()));
        // The first call changes the interval, so the new period starts at that firing: 1 + 1000 =
        // 1001. Later calls set the same value and leave the running period alone.
        t.setInterval(1000);
    });
    t.setEnabled(true);
    c.clock.advance(2500);
    EXPECT_EQ(c.fired, (std::vector<std::string>{"Clock@1", "Clock@1001", "Clock@2001"}));
}

TEST(Timer, DisablingInsideItsOwnHandlerMakesItAOneShot) {
    Clocked c;
    Timer t(c.scheduler, "Puller", 30);
    t.setHandler([&] {
        c.fired.push_back("Puller@" + std::to_string(c.scheduler.now()));
        t.setEnabled(false);
    });
    t.setEnabled(true);
    c.clock.advance(200);
    EXPECT_EQ(c.fired, (std::vector<std::string>{"Puller@30"}));
    EXPECT_FALSE(t.enabled());
}

TEST(Timer, TimersDueTogetherFireInTableOrderAndOneCanStopTheOther) {
    Clocked c;
    Timer first(c.scheduler, "First", 100);
    Timer second(c.scheduler, "Second", 50);
    Timer third(c.scheduler, "Third", 100);
    c.record(second);
    c.record(third);
    first.setHandler([&] {
        c.fired.push_back("First@" + std::to_string(c.scheduler.now()));
        third.setEnabled(false);
    });
    // Enabled in the reverse of construction order, to show that ties follow construction order.
    // At 100 all three are due; First runs first and disables Third before its turn, while Second
    // still fires.
    third.setEnabled(true);
    second.setEnabled(true);
    first.setEnabled(true);
    c.clock.advance(100);
    EXPECT_EQ(c.fired, (std::vector<std::string>{"Second@50", "First@100", "Second@100"}));
}

TEST(Timer, TimerEnabledInsideAHandlerCountsFromThatFiring) {
    Clocked c;
    Timer tick(c.scheduler, "Tick", 170);
    Timer miss(c.scheduler, "Miss", 900);
    c.record(miss);
    tick.setHandler([&] {
        tick.setEnabled(false);
        miss.setEnabled(true);
    });
    tick.setEnabled(true);
    c.clock.advance(2000);
    // The count starts at the tick's firing at 170, though that happens in the middle of a single
    // advance: 170 + 900 = 1070.
    EXPECT_EQ(c.fired, (std::vector<std::string>{"Miss@1070", "Miss@1970"}));
}

TEST(Timer, RealTimeDriverFiresALateTimerOnceAndKeepsItsPhase) {
    TimerScheduler s;
    Timer t(s, "T", 100);
    int count = 0;
    t.setHandler([&] { ++count; });
    t.setEnabled(true);
    s.runUntil(350, TimerScheduler::Catchup::SkipMissed);
    EXPECT_EQ(count, 1);
    // Deadlines 100, 200 and 300 had all passed by 350 but gave one firing. The next stays on the
    // original grid at 400 rather than 350 + 100 = 450.
    EXPECT_EQ(t.due(), 400);
    platform::Millis next = 0;
    ASSERT_TRUE(s.nextDue(next));
    EXPECT_EQ(next, 400);
}

TEST(SchedulerPause, EachTimerKeepsTheRestOfItsPeriodAndTheOnesThatKeepRunningFireOn) {
    Clocked c;
    Timer tick(c.scheduler, "Tick", 170);
    Timer oneShot(c.scheduler, "OneShot", 350);
    Timer clock(c.scheduler, "Clock", 1000);
    clock.setKeepsRunning(true);
    for (Timer* t : {&tick, &oneShot, &clock}) {
        c.record(*t);
        t->setEnabled(true);
    }
    c.clock.advance(300);  // Tick@170; 40 left of its period, 50 of OneShot's
    c.scheduler.pause();
    EXPECT_TRUE(tick.paused());
    EXPECT_FALSE(clock.paused());
    c.clock.advance(5000);
    c.scheduler.pause();  // a second pause changes nothing
    platform::Millis next = 0;
    ASSERT_TRUE(c.scheduler.nextDue(next));
    EXPECT_EQ(next, 6000) << "only the timer that keeps running is due while paused";
    c.scheduler.resume();  // at 5300
    c.clock.advance(220);
    // After the resume at 5300 the tick fires once its remaining 40 are up, then after a full 170
    // at 5510. OneShot fires after its remaining 50. Clock never stopped, so its firings stay on
    // multiples of 1000.
    EXPECT_EQ(c.fired, (std::vector<std::string>{"Tick@170", "Clock@1000", "Clock@2000", "Clock@3000", "Clock@4000",
                                                 "Clock@5000", "Tick@5340", "OneShot@5350", "Tick@5510"}));
}

TEST(SchedulerPause, EnablingOrRetimingDuringThePauseGivesAWholePeriodFromTheResume) {
    Clocked c;
    Timer enabledLate(c.scheduler, "Late", 100);
    Timer retimed(c.scheduler, "Retimed", 90);
    Timer stopped(c.scheduler, "Stopped", 50);
    for (Timer* t : {&enabledLate, &retimed, &stopped}) c.record(*t);
    retimed.setEnabled(true);
    stopped.setEnabled(true);
    c.clock.advance(30);
    c.scheduler.pause();
    enabledLate.setEnabled(true);
    retimed.setInterval(140);
    // Disabling during the pause discards the 20 that were left, so the resume does not bring this
    // timer back.
    stopped.setEnabled(false);
    c.clock.advance(1000);
    EXPECT_TRUE(c.fired.empty());
    c.scheduler.resume();  // at 1030
    c.clock.advance(150);
    // Both count from the resume at 1030: 1030 + 100 and 1030 + 140. The 30 that Retimed ran
    // before the pause do not count.
    EXPECT_EQ(c.fired, (std::vector<std::string>{"Late@1130", "Retimed@1170"}));
}
