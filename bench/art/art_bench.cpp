// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of drawing every item's picture at one scale, as the program does
// when it starts on a HiDPI screen or the zoom changes. The argument is the
// scale in hundredths. The pictures are drawn on every core: the figure is the
// time on the clock; the CPU column counts only the thread that waits for them.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "art/item_pictures.h"

namespace {

void BM_DrawItemPictures(benchmark::State& state) {
    const double scale = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state) benchmark::DoNotOptimize(art::drawItemPictures(scale));
}
BENCHMARK(BM_DrawItemPictures)->Arg(100)->Arg(150)->Arg(200)->Arg(300)->Arg(400)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Text needs fonts, and fonts need a GUI application, though no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
