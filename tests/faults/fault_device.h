// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole device on the virtual clock with the sound backend and the store
// under test, started in a scratch folder that is the current directory, so
// that the channels look for ".\SOUND\..." there.
#include <filesystem>
#include <string>

#include "device/device_window.h"
#include "support/device_fixture.h"
#include "support/fixed_time_source.h"

namespace faults {

// A fresh folder made the current directory for the object's life.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// The files in this folder's SOUND/ that the program opens.
inline constexpr const char* kSoundFiles[] = {"BEEP2.WAV", "BEEP3.WAV", "BEEP4.WAV", "BEEP5.WAV",
                                              "MISS.WAV",  "MISS2.WAV", "CHANCE.WAV"};
// A short, valid WAV.
std::string goodWav();
void writeFile(const std::filesystem::path& path, const std::string& bytes);
int openFileDescriptors();

class FaultDevice {
public:
    FaultDevice(sound::Backend& audio, store::ScoreStore& store, platform::ErrorSink& errors);

    // FormCreate, PLAY and a click on the case.
    void start();
    void click(lcd::Item item);
    // Game B with the boat moved under the first person, then no key: one
    // catch at least, then misses until the game is over. False when the game
    // did not end within the time three misses take.
    bool playGameBToItsEnd();

    const game::GameState& state() const { return form.device().state; }
    const lcd::Screen& screen() const { return form.screen(); }

    testing_support::FixedTimeSource time;
    testing_support::FakeWindow window;
    device::DeviceWindow form;
    platform::VirtualClock clock;
};

}  // namespace faults
