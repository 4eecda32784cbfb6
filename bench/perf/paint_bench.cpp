// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of showing one changed segment: the device window repaints just
// that segment's rectangle and flushes it, on Qt's offscreen platform so the
// figure is the program's own drawing, not a display server's. The whole
// window, as after opening the case, is given for scale, and the decoding of
// every picture at start-up.
#include <QApplication>
#include <QBuffer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "app/screenshot.h"
#include "art/item_pictures.h"
#include "lcd/whole_screen.h"
#include "view/screen_painter.h"
#include "lcd/tables.h"
#include "support/form1_rig.h"

namespace {

struct OpenedDevice : testing_support::Form1Rig {
    OpenedDevice() {
        form->centreOnScreen();
        const QRect front = view::qRect(lcd::info(lcd::Item::Im_Front).rect);
        auto& logic = form->deviceWindow();
        form->driver().dispatch([&] { logic.mouseDown(front.center().x(), front.center().y(), game::MouseButton::Left); });
        form->driver().dispatch([&] { logic.mouseUp(front.center().x(), front.center().y(), game::MouseButton::Left, false); });
        QApplication::processEvents();
    }
};

// Made on first use and ended in main, before the application object it needs.
std::unique_ptr<OpenedDevice> opened;

OpenedDevice& device() {
    if (!opened) opened = std::make_unique<OpenedDevice>();
    return *opened;
}

// A person in the top row of column 2: a small segment over the screen picture.
void BM_RepaintOneSegment(benchmark::State& state) {
    auto& form = *device().form;
    const QRect segment = view::qRect(lcd::info(lcd::Man(2, 1)).rect);
    for (auto _ : state) form.repaint(segment);
}
BENCHMARK(BM_RepaintOneSegment)->Unit(benchmark::kMicrosecond);

// A boat: one of the larger segments.
void BM_RepaintBoat(benchmark::State& state) {
    auto& form = *device().form;
    const QRect boat = view::qRect(lcd::info(lcd::Boat(3)).rect);
    for (auto _ : state) form.repaint(boat);
}
BENCHMARK(BM_RepaintBoat)->Unit(benchmark::kMicrosecond);

void BM_RepaintWholeWindow(benchmark::State& state) {
    auto& form = *device().form;
    for (auto _ : state) form.repaint();
}
BENCHMARK(BM_RepaintWholeWindow)->Unit(benchmark::kMicrosecond);

// The first paint in full screen on a 3840 x 2160 screen (the device at
// 5.01 x): with the pictures of 100 % standing in, stretched, while those of
// the new scale are drawn; and with them drawn.
void BM_PaintFullScreen(benchmark::State& state) {
    static const auto pictures = [] {
        auto p = std::make_unique<view::PictureSet>();
        p->load();
        p->setRenderer(art::drawItemPictures);
        return p;
    }();
    const view::ViewGeometry g = view::fitted(lcd::kOpenedWidth, lcd::kHeight, QSize(3840, 2160), 1.0);
    const auto drawn = state.range(0) ? pictures->drawnAt(g.scale) : pictures->drawnAt(1.0);
    const lcd::Screen screen = lcd::everySegmentLit();
    QImage window(3840, 2160, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&window);
        painter.fillRect(window.rect(), view::kWindowColour);
        view::paintScreen(painter, screen, drawn, QRegion(window.rect()), g);
    }
}
BENCHMARK(BM_PaintFullScreen)->Arg(0)->Arg(1)->ArgName("drawn")->Unit(benchmark::kMillisecond);

// A screenshot at 100 %: the time the window's thread gives it (the picture
// taken), and the time until it is saved and told, most of it on the saving
// thread while the window's thread goes on.
void BM_Screenshot(benchmark::State& state) {
    auto& form = *device().form;
    const bool whole = state.range(0);
    QTemporaryDir folder;
    app::Screenshots shots(form, [&] { return QStringList{folder.path()}; }, [](const QString&) {});
    for (auto _ : state) {
        shots.take(QDateTime::currentDateTime());
        if (!whole) state.PauseTiming();
        while (shots.saving()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!whole) state.ResumeTiming();
    }
}
BENCHMARK(BM_Screenshot)->Arg(0)->Arg(1)->ArgName("until_saved")->Unit(benchmark::kMillisecond);

// The saving thread's work for a full screen of 3840 x 2160: the PNG made.
void BM_EncodeFullScreenShot(benchmark::State& state) {
    QImage shot(3840, 2160, QImage::Format_ARGB32_Premultiplied);
    {
        const view::ViewGeometry g = view::fitted(lcd::kOpenedWidth, lcd::kHeight, shot.size(), 1.0);
        view::PictureSet& pictures = device().pictures;
        QPainter painter(&shot);
        painter.fillRect(shot.rect(), view::kWindowColour);
        view::paintScreen(painter, lcd::everySegmentLit(), pictures.drawnAt(1.0), QRegion(shot.rect()), g);
    }
    for (auto _ : state) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        shot.save(&buffer, "PNG");
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_EncodeFullScreenShot)->Unit(benchmark::kMillisecond);

// Start-up's share: every picture decoded once into the form it is drawn in.
void BM_DecodeEveryPicture(benchmark::State& state) {
    for (auto _ : state) {
        view::PictureSet pictures;
        pictures.load();
        benchmark::DoNotOptimize(pictures.errors());
    }
}
BENCHMARK(BM_DecodeEveryPicture)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    opened.reset();
    return 0;
}
