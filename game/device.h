// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device object: everything the device window holds. Every handler and
// procedure of the game works on it; it reaches the outside world only through
// the interfaces it is given (audio backend, settings store, time source,
// error sink), never through globals.
#include "game/state.h"
#include "game/timers.h"
#include "lcd/screen.h"
#include "platform/error_sink.h"
#include "platform/random.h"
#include "platform/time_source.h"
#include "platform/timer.h"
#include "sound/channels.h"
#include "store/score_store.h"

namespace game {

struct Collaborators {
    sound::Backend& audio;
    store::ScoreStore& store;
    const platform::TimeSource& time;
    platform::ErrorSink& errors;
};

struct Device {
    explicit Device(Collaborators c)
        : timers(scheduler), sound(c.audio, c.errors), RegIni(c.store), time(c.time), errors(c.errors) {}
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    lcd::Screen screen;
    GameState state;
    platform::TimerScheduler scheduler;
    Timers timers;
    sound::Channels sound;
    store::ScoreStore& RegIni;
    platform::Random random;
    const platform::TimeSource& time;
    platform::ErrorSink& errors;
};

}  // namespace game
