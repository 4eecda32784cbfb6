// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/device_clock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using platform::Millis;

namespace {

// A 170 ms tick running from 0 and a 100 ms one-shot the event may start;
// what ran is logged in order.
struct Device {
    // Declared first, so that it exists before the clock and the timers built on it and outlives
    // them.
    platform::TimerScheduler scheduler;
    frontend::DeviceClock clock{scheduler};
    platform::Timer tick{scheduler, "Tick", 170};
    platform::Timer oneShot{scheduler, "OneShot", 100};
    std::vector<std::string> ran;
    Device() {
        tick.setHandler([this] { ran.push_back("Tick"); });
        oneShot.setHandler([this] {
            ran.push_back("OneShot");
            // A timer repeats until it is disabled; without this it would fire again 100 ms later.
            oneShot.setEnabled(false);
        });
        tick.setEnabled(true);
    }
};

enum class Event { None, Log, StartOneShot, StopTick };

// One dispatch at the shell's time now: ran lists what must have run, in order, and an empty
// deadline means no timer is running.
struct Case {
    const char* what;
    Millis now;
    Event event;
    std::vector<std::string> ran;
    std::optional<Millis> deadline;
};

}  // namespace

TEST(DeviceClock, RunsTheTimersDueThenTheEventThenTellsTheNextDeadlineOnTheShellsClock) {
    // The tick's second firing is due at 340 (2 x 170). Dispatched at 200, the first is 30 ms late
    // and the next stays at 340, not 370. Dispatched at 800, the game's clock stood at 170 for 630
    // ms, so the deadline becomes 340 + 630 = 970.
    const Case cases[] = {
        {"before any deadline only the event runs", 100, Event::Log, {"Event"}, 170},
        {"a timer due at the event's time runs first", 170, Event::Log, {"Tick", "Event"}, 340},
        {"a little late, the tick keeps its phase", 200, Event::Log, {"Tick", "Event"}, 340},
        {"the alarm alone runs what is due", 170, Event::None, {"Tick"}, 340},
        {"held past the deadline, the game's clock was held and the deadline counts the hold", 800, Event::None,
         {"Tick"}, 970},
        {"a timer the event starts is the next deadline", 50, Event::StartOneShot, {}, 150},
        {"with no timer running there is no deadline", 50, Event::StopTick, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        Device d;
        const auto deadline = d.clock.dispatch(c.now, [&] {
            switch (c.event) {
                case Event::None: break;
                case Event::Log: d.ran.push_back("Event"); break;
                case Event::StartOneShot: d.oneShot.setEnabled(true); break;
                case Event::StopTick: d.tick.setEnabled(false); break;
            }
        });
        EXPECT_EQ(d.ran, c.ran) << c.what;
        EXPECT_EQ(deadline, c.deadline) << c.what;
        EXPECT_EQ(d.clock.deadline(), c.deadline) << c.what;
    }
}

TEST(DeviceClock, AfterAHoldEveryLaterDeadlineAndFiringComesThatMuchLaterOnTheShellsClock) {
    Device d;
    // The one-shot starts at game time 170 and is due at 270, which the 630 ms hold makes 900 for
    // the shell.
    ASSERT_EQ(d.clock.dispatch(800, [&] { d.oneShot.setEnabled(true); }), 900) << "started after the hold";
    EXPECT_EQ(d.clock.dispatch(900), 970) << "the one-shot at 900, then the tick's period from the hold's end";
    EXPECT_EQ(d.clock.dispatch(969), 970) << "nothing due a millisecond early";
    // The shell's 970 is game time 340; the next tick, at 510, becomes 510 + 630 = 1140.
    EXPECT_EQ(d.clock.dispatch(970), 1140);
    EXPECT_EQ(d.ran, (std::vector<std::string>{"Tick", "OneShot", "Tick"}));
    EXPECT_EQ(d.clock.held().held(), 630);
}
