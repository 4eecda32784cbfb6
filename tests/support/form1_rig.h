// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device window made as the program makes it, with fake sound and an
// in-memory store: its pictures loaded (the embedded ones, or a test's
// missing and damaged ones), created, still closed and off screen.
#include <QPoint>

#include <memory>

#include "app/form1.h"
#include "lcd/catalogue.h"
#include "support/fake_audio.h"
#include "support/memory_store.h"
#include "support/recording_error_sink.h"
#include "support/fixed_time_source.h"
#include "view/picture_set.h"

namespace testing_support {

// Where a click on an item lands: the middle of its rectangle, in the
// window's pixels at 100 %.
inline QPoint centreOf(lcd::Item item) {
    const auto& r = lcd::info(item).rect;
    return {r.left + r.width / 2, r.top + r.height / 2};
}

struct Form1Rig {
    FakeAudio audio;
    MemoryStore store;
    testing_support::FixedTimeSource time;
    testing_support::RecordingErrorSink errors;
    view::PictureSet pictures;
    std::unique_ptr<app::Form1> form;

    // `trace`, when given, outlives the rig.
    explicit Form1Rig(drivers::Trace* trace = nullptr,
                      const view::PictureSet::Lookup& findPicture = assets::findPicture) {
        pictures.load(findPicture);
        form = std::make_unique<app::Form1>(pictures, game::Collaborators{audio, store, time, errors}, trace);
        form->create();
    }
};

}  // namespace testing_support
