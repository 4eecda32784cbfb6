// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees of a sound failure: each distinct message once in the
// error box, however often the failure recurs, while the game plays on.
#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <map>

#include "app/message_box_sink.h"
#include "fault_device.h"

namespace faults {
namespace {

TEST(ErrorBoxFaults, AMissingSoundFolderShowsEachDistinctMessageOnceWhileTheGamePlaysOn) {
    testing_support::FakeAudio audio;
    for (const char* name : kSoundFiles)
        audio.failing[std::string("./SOUND/") + name] = std::string("./SOUND/") + name + ": No such file or directory";
    testing_support::MemoryStore store;
    app::MessageBoxSink box;
    std::map<std::string, int> shown;
    box.onShow = [&](const std::string& text) { ++shown[text]; };
    // A user who reads every box at once and closes it.
    auto readAndClose = [&] {
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
            if (box.current()) box.current()->accept();
        }
    };
    FaultDevice device(audio, store, box);
    device.start();
    readAndClose();
    device.click(lcd::Item::Puls_GameB);
    for (int t = 0; t < 10 * 60 * 1000 && (device.state().GameRunning || t == 0); t += 100) {
        device.clock.advance(100);
        readAndClose();
    }
    ASSERT_FALSE(device.state().GameRunning) << "the game went on to its end";
    EXPECT_EQ(shown, (std::map<std::string, int>{{"./SOUND/BEEP2.WAV: No such file or directory.", 1},
                                                  {"./SOUND/BEEP3.WAV: No such file or directory.", 1},
                                                  {"./SOUND/BEEP4.WAV: No such file or directory.", 1},
                                                  {"./SOUND/BEEP5.WAV: No such file or directory.", 1},
                                                  {"./SOUND/MISS.WAV: No such file or directory.", 1},
                                                  {"./SOUND/MISS2.WAV: No such file or directory.", 1},
                                                  {"No MCI device open.", 1}}));
}

}  // namespace
}  // namespace faults
