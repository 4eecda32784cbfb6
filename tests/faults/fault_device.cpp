// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault_device.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "game/input.h"

namespace faults {

ScratchDir::ScratchDir() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-faults-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so path_ is taken from pattern only after the call.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

// Leaves the folder before deleting it; the error_code overloads keep a filesystem failure from
// throwing out of a destructor.
ScratchDir::~ScratchDir() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string goodWav() {
    auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    const std::string data(800, '\x80');  // 0.1 s of 8-bit silence at 8 kHz
    // 16 bytes: PCM, mono, 8000 samples and 8000 bytes a second, 1 byte a frame, 8 bits. The data
    // starts at byte 44 of the file; the damaged-WAV cases count on the rate at 24 and the data
    // size at 40.
    const std::string fmt = le(1, 2) + le(1, 2) + le(8000, 4) + le(8000, 4) + le(1, 2) + le(8, 2);
    const std::string body = "WAVEfmt " + le(16, 4) + fmt + "data" + le(800, 4) + data;
    return "RIFF" + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The listing itself holds a descriptor while it counts, so only the difference between two calls
// tells anything.
int openFileDescriptors() {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) n += entry.exists() ? 1 : 0;
    return n;
}

// Members are built in declaration order: time and window before form, which takes them, and form
// before clock, which takes its scheduler.
FaultDevice::FaultDevice(sound::Backend& audio, store::ScoreStore& store, platform::ErrorSink& errors)
    : form(game::Collaborators{audio, store, time, errors}, window), clock(form.scheduler()) {}

void FaultDevice::start() {
    form.FormCreate();
    form.Puls_PlayClick(1920, 1080);
    click(lcd::Item::Im_Front);
}

void FaultDevice::click(lcd::Item item) {
    const auto& r = lcd::info(item).rect;
    form.mouseDown(r.left + r.width / 2, r.top + r.height / 2, game::MouseButton::Left);
    form.mouseUp(r.left + r.width / 2, r.top + r.height / 2, game::MouseButton::Left, false);
}

bool FaultDevice::playGameBToItsEnd() {
    click(lcd::Item::Puls_GameB);
    // The first person falls in column 5; the boat starts at 4.
    form.keyDown(game::kVkRight);
    form.keyUp(game::kVkRight);
    constexpr platform::Millis kLongestGame = 30 * 60 * 1000;
    // Looks at the state every 100 ms of virtual time and gives up after 18,000 steps, so an
    // endless game yields false.
    for (platform::Millis t = 0; t < kLongestGame && state().GameRunning; t += 100) clock.advance(100);
    return !state().GameRunning;
}

}  // namespace faults
