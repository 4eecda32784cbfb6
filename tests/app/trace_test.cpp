// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/trace.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drivers/timer_driver.h"
#include "game/input.h"
#include "lcd/tables.h"
#include "support/form1_rig.h"

namespace {

// KESTRUNE_TRACE set for the life of the fixture, naming a scratch file.
struct TracedRun : ::testing::Test {
    // The process id in the name keeps test processes running side by side out of each other's
    // file.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kestrune_trace_" + std::to_string(::getpid()) + ".txt");
    // The variable is set before the test body runs, because Trace::fromEnvironment looks it up
    // there.
    TracedRun() { ::setenv("KESTRUNE_TRACE", file.c_str(), 1); }
    ~TracedRun() override {
        ::unsetenv("KESTRUNE_TRACE");
        // The body's local Trace is already destroyed when the fixture goes. A file that was never
        // made is no error: remove just returns false.
        std::filesystem::remove(file);
    }
    // The records of one kind: each line's words after the time, with the time first.
    std::vector<std::vector<std::string>> records(const std::string& kind) const {
        // The file is read afresh at each call while the trace may still be open, so the tests
        // rely on records having reached the file by then.
        std::ifstream in(file);
        std::vector<std::vector<std::string>> found;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::vector<std::string> w;
            for (std::string x; words >> x;) w.push_back(x);
            // Shorter lines are dropped before w[1] is read. In what is returned, index 0 is the
            // time, 1 the kind, and the details start at 2.
            if (w.size() >= 2 && w[1] == kind) found.push_back(w);
        }
        return found;
    }
};

void runEventsFor(int ms) {
    // Timers fire only while an event loop runs, so the wait is a nested loop that a single-shot
    // timer ends.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(Trace, IsOffWithoutTheVariable) {
    ::unsetenv("KESTRUNE_TRACE");
    platform::TimerScheduler scheduler;
    const auto origin = drivers::TraceClock::now();
    const auto trace = drivers::Trace::fromEnvironment(origin);
    EXPECT_EQ(trace, nullptr);
    frontend::DeviceClock clock(scheduler);
    drivers::TimerDriver driver(clock, origin, trace.get());
    // Without a trace the driver leaves the scheduler's beforeFire hook empty.
    EXPECT_FALSE(scheduler.beforeFire);
}

TEST(Trace, AFifoOrAFolderUnderTheNameLeavesTracingOffAtOnce) {
    const auto dir = std::filesystem::temp_directory_path() / ("kestrune_trace_fifo_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& path : {fifo, dir}) {
        ::setenv("KESTRUNE_TRACE", path.c_str(), 1);
        // With nobody reading the FIFO, a blocking open would never return.
        EXPECT_EQ(drivers::Trace::fromEnvironment(drivers::TraceClock::now()), nullptr) << path;
    }
    ::unsetenv("KESTRUNE_TRACE");
    std::filesystem::remove_all(dir);
}

TEST_F(TracedRun, EachFiringIsRecordedWithItsNominalTimeAndNeverComesBeforeIt) {
    platform::TimerScheduler scheduler;
    platform::Timer tick(scheduler, "Tick", 20);
    // One origin goes to both the trace and the driver, so the recorded times and the scheduler's
    // times count from the same instant and can be compared below.
    const auto origin = drivers::TraceClock::now();
    const auto trace = drivers::Trace::fromEnvironment(origin);
    frontend::DeviceClock clock(scheduler);
    drivers::TimerDriver driver(clock, origin, trace.get());
    int fired = 0;
    tick.setHandler([&] { ++fired; });
    driver.dispatch([&] { tick.setEnabled(true); });
    // Read straight after enabling, as the due times count from here: with a period of 20 they are
    // start + 20, start + 40 and so on.
    const platform::Millis start = scheduler.now();
    // 75 ms has room for the firings due at 20, 40 and 60. Only two are demanded below, so a slow
    // machine does not fail the test.
    runEventsFor(75);
    // Stopped before the file is read, so that the counter and the records stay in step.
    tick.setEnabled(false);

    const auto fires = records("fire");
    ASSERT_EQ(static_cast<int>(fires.size()), fired);
    ASSERT_GE(fired, 2);
    for (std::size_t i = 0; i < fires.size(); ++i) {
        EXPECT_EQ(fires[i][2], "Tick");
        const long long nominal = std::stoll(fires[i][3]);
        EXPECT_EQ(nominal, start + 20 * static_cast<long long>(i + 1));
        // The record's time is in nanoseconds and the nominal one in milliseconds: a firing due at
        // 20 may not be recorded before 20,000,000.
        EXPECT_GE(std::stoll(fires[i][0]), nominal * 1'000'000) << "a firing came before its due time";
    }
    EXPECT_EQ(records("done").size(), fires.size());
}

TEST_F(TracedRun, KeysPadKeysSegmentChangesAndPaintsOfTheDeviceWindowAreRecorded) {
    const auto trace = drivers::Trace::fromEnvironment(drivers::TraceClock::now());
    ASSERT_NE(trace, nullptr);
    testing_support::Form1Rig rig(trace.get());
    app::Form1& form = *rig.form;
    form.centreOnScreen();  // PLAY
    form.moveTo(0, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const auto& front = lcd::info(lcd::Item::Im_Front).rect;
    // Ten pixels inside the front picture's corner, a click that opens the case.
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(front.left + 10, front.top + 10));
    QTest::keyClick(&form, Qt::Key_Left);
    // Goes straight to the form with the device's own code, past Qt's key events. It must be
    // recorded as a pad key, leaving the single key-down to the Left key above.
    form.deviceKey(game::kVkRight, true);
    form.deviceKey(game::kVkRight, false);
    QCoreApplication::processEvents();  // the pending repaint of the opened case
    // repaint paints before it returns, so this small rectangle is the last paint record. With the
    // larger repaint still pending, the two could be painted as one area.
    form.repaint(QRect(233, 92, 20, 20));

    ASSERT_FALSE(records("mouse-down").empty());
    const auto keys = records("key-down");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0][2], std::to_string(Qt::Key_Left));
    const auto pads = records("pad-down");
    ASSERT_EQ(pads.size(), 1u);
    EXPECT_EQ(pads[0][2], std::to_string(game::kVkRight)) << "the device's code, not a toolkit key";
    EXPECT_EQ(records("pad-up").size(), 1u);
    EXPECT_FALSE(records("change").empty()) << "opening the case lights every segment";
    const auto paints = records("paint");
    ASSERT_FALSE(paints.empty());
    EXPECT_EQ(paints.back()[3], "233,92,20,20");
    // A paint's record carries its beginning at index 2, while the leading time is its end.
    EXPECT_LE(std::stoll(paints.back()[2]), std::stoll(paints.back()[0])) << "a paint begins before it ends";
}

}  // namespace
