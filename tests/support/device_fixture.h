// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole device on a virtual clock, with fake sound, store, time and window.
// Tests drive the real handlers through it and read the screen back.
#include <gtest/gtest.h>

#include "device/device_window.h"
#include "lcd/tables.h"
#include "support/fake_audio.h"
#include "support/memory_store.h"
#include "support/recording_error_sink.h"
#include "support/fixed_time_source.h"

namespace testing_support {

class FakeWindow final : public device::WindowHost {
public:
    void setClientWidth(int w) override { width = w; }
    int left() const override { return x; }
    int top() const override { return y; }
    void moveTo(int l, int t) override {
        x = l;
        y = t;
    }
    void pauseOrMuteChanged() override { ++pauseOrMuteChanges; }
    int width = 0;
    int pauseOrMuteChanges = 0;
    int x = device::kInitialLeft;
    int y = device::kInitialTop;
};

struct DeviceHarness {
    DeviceHarness();

    FakeAudio audio;
    MemoryStore store;
    testing_support::FixedTimeSource time;
    testing_support::RecordingErrorSink errors;
    FakeWindow window;
    device::DeviceWindow form;
    game::Device& d;
    game::GameState& s;
    lcd::Screen& screen;
    platform::VirtualClock clock;

    // FormCreate and a click on the case: the opened device, every segment lit.
    void start();
    void advance(platform::Millis ms) { clock.advance(ms); }
    // Press and release on an item, through the same routing as the window.
    void press(lcd::Item item, game::MouseButton b = game::MouseButton::Left);
    void release(lcd::Item item, game::MouseButton b = game::MouseButton::Left);
    void click(lcd::Item item, game::MouseButton b = game::MouseButton::Left) {
        press(item, b);
        release(item, b);
    }
    void keyDown(int key) { form.keyDown(key); }
    void keyUp(int key) { form.keyUp(key); }
    bool lit(lcd::Item item) const { return screen.visible(item); }
};

}  // namespace testing_support
