// SPDX-License-Identifier: GPL-3.0-or-later
#include "art/item_pictures.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <functional>
#include <vector>

#include "art/colour_pictures.h"
#include "art/ink.h"
#include "art/segments.h"
#include "lcd/scale.h"

namespace art {
namespace {

using lcd::Item;

// Fills an array with one slot per item by queueing drawing jobs and then running them, on a pool
// or in turn on the calling thread. Each job writes only its own slots, so the jobs need no locks
// and may finish in any order. They hold references to the array and the scale, so all must be
// done before the function returns; blockingMap waits for that.
constexpr QRgb kInk = 0xFF000000;

QImage twoColourPicture(Item item, double scale) {
    const lcd::ItemInfo& info = lcd::info(item);
    const InkMask mask = drawInk(info.rect, segmentDrawing(item), scale);
    // Paper is either all zero bits, which premultiplied ARGB reads as fully transparent, or the
    // LCD grey with its alpha forced to opaque.
    const QRgb paper = info.transparent ? 0x00000000 : 0xFF000000 | kBlankLcd;
    QImage image(mask.width, mask.height, info.transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    for (int y = 0; y < mask.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < mask.width; ++x) line[x] = mask.at(x, y) ? kInk : paper;
    }
    return image;
}

bool isPushButton(Item item) { return lcd::info(item).art == lcd::Art::Jpeg && item != Item::Im_Base && item != Item::Im_Front; }

}  // namespace

std::array<QImage, lcd::kItemCount> drawItemPictures(double scale, QThreadPool* pool) {
    std::array<QImage, lcd::kItemCount> pictures;
    const auto picture = [&pictures](Item item) -> QImage& { return pictures[static_cast<std::size_t>(lcd::index(item))]; };
    // Every picture is drawn on its own, so they share out among the cores;
    // the costliest go first, so the last to finish is a small one.
    std::vector<std::function<void()>> jobs;
    // The pressed and released devices come from one call, so the base picture and the buttons
    // share a job instead of drawing the device twice.
    jobs.emplace_back([&] {
        const OpenDevice device = drawOpenDeviceBothWays(scale);
        picture(Item::Im_Base) = device.pressed;
        for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
            const auto item = static_cast<Item>(i);
            if (!isPushButton(item)) continue;
            // The button's scaled rectangle serves directly as the crop, which relies on the
            // device picture starting at device pixel (0, 0).
            const lcd::Rect r = lcd::scaled(lcd::info(item).rect, scale);
            picture(item) = device.released.copy(r.left, r.top, r.width, r.height);
        }
    });
    jobs.emplace_back([&] { picture(Item::Im_Front) = drawClosedCase(scale); });
    for (Item screen : {Item::Im_SchermoL, Item::Im_SchermoR}) {
        // The item is captured by value, as the loop variable is gone by the time the job runs.
        jobs.emplace_back([&, screen] { picture(screen) = drawScreen(screen, scale); });
    }
    for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
        const auto item = static_cast<Item>(i);
        if (lcd::isTwoColour(item)) jobs.emplace_back([&, item] { picture(item) = twoColourPicture(item, scale); });
    }
    const auto run = [](const std::function<void()>& job) { job(); };
    if (!pool) QtConcurrent::blockingMap(jobs, run);
    else if (pool->maxThreadCount() < 1) std::for_each(jobs.begin(), jobs.end(), run);
    else QtConcurrent::blockingMap(pool, jobs, run);
    return pictures;
}

}  // namespace art
