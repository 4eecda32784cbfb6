// SPDX-License-Identifier: GPL-3.0-or-later
// The program as measurement builds start it (-DKESTRUNE_BENCH_HOOKS=ON): the
// same composition, with two hooks passed in. KESTRUNE_BENCH_TICK=<ms> holds
// the game tick at one interval whatever the score, so a minute of play runs
// at the speed being measured; KESTRUNE_BENCH_PAD=<fifo> plugs in a pad a
// script presses (bench_pad.h). Without the variables the program is the product.
#include <QByteArray>

#include <memory>

#include "app/form1.h"
#include "app/program.h"
#include "perf/bench_pad.h"

namespace {

void holdTick(app::Form1& form1, int interval) {
    game::Device& device = form1.deviceWindow().device();
    platform::Timer& tick = device.timers.TimerGioco;
    auto& after = device.scheduler.afterFire;
    after = [&tick, interval, next = std::move(after)](const platform::Timer& t) {
        tick.setInterval(interval);
        if (next) next(t);
    };
}

}  // namespace

int main(int argc, char* argv[]) {
    std::unique_ptr<bench::BenchPad> pad;
    app::Seams seams;
    seams.deviceWindowBuilt = [&pad](app::Form1& form1) {
        if (const int interval = qEnvironmentVariableIntValue("KESTRUNE_BENCH_TICK"); interval > 0)
            holdTick(form1, interval);
        pad = bench::BenchPad::fromEnvironment();
    };
    seams.padNode = [&pad](int id) {
        const std::string node = pad ? pad->nodeOf(id) : std::string();
        return node.empty() ? drivers::Gamepads::node(id) : node;
    };
    return app::runProgram(argc, argv, seams);
}
