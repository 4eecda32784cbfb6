// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/clock.h"

#include "lcd/tables.h"
#include "lcd/whole_screen.h"

namespace clock_display {

using game::MouseButton;
using lcd::Item;

namespace {

// The alarm can be neither set nor sounded: its time is fixed.
constexpr int kAlarmHour = 12;
constexpr int kAlarmMinute = 0;

// Writes a time of day in the device's 12-hour form: midnight and noon read
// 12, the hour's tens place stays empty for 1 to 9, the minutes always take
// two digits. The colon is not touched, so the display never blinks.
void showTime(lcd::Screen& screen, int hour, int minute) {
    const bool pm = hour >= 12;
    screen.setVisible(Item::Im_TimePM, pm);
    screen.setVisible(Item::Im_TimeAM, !pm);
    const int h = hour % 12 == 0 ? 12 : hour % 12;
    screen.setSlotGlyph(1, h >= 10 ? std::optional<int>(1) : std::nullopt);
    screen.setSlotGlyph(2, h % 10);
    screen.setSlotGlyph(3, minute / 10);
    screen.setSlotGlyph(4, minute % 10);
}

bool pressedLook(MouseButton button) { return button == MouseButton::Left; }

}  // namespace

void Puls_TimeMouseDown(game::Device& d, MouseButton button) {
    if (pressedLook(button)) d.screen.hide(Item::Puls_Time);
    if (d.state.GameRunning) return;
    d.timers.Timer_Clock.setEnabled(false);
    // In clock mode the alarm time simply replaces the time; elsewhere the
    // screen holds a scene or a score that must go first.
    if (d.state.GameMode != game::Mode::Clock) lcd::Pulisci_Schermo(d.screen);
    d.screen.show(Item::Im_TimePP);
    d.screen.show(Item::Im_Alarm1);
    showTime(d.screen, kAlarmHour, kAlarmMinute);
}

void Puls_TimeMouseUp(game::Device& d, MouseButton button) {
    if (pressedLook(button)) d.screen.show(Item::Puls_Time);
    if (d.state.GameRunning) return;
    d.state.GameMode = game::Mode::Clock;
    d.screen.hide(Item::Im_Alarm1);
    // The time replaces the alarm time at the next opportunity, not a second later.
    d.timers.Timer_Clock.setInterval(platform::kNextOpportunity);
    d.timers.Timer_Clock.setEnabled(true);
}

void Timer_ClockTimer(game::Device& d) {
    // Changing the next opportunity to a second restarts the period from this
    // firing; later firings set the same interval, which changes nothing.
    d.timers.Timer_Clock.setInterval(game::kClockInterval);
    // Read afresh each second so time-zone and daylight-saving changes show.
    const platform::TimeOfDay now = d.time.localTime();
    showTime(d.screen, now.hour, now.minute);
}

}  // namespace clock_display
