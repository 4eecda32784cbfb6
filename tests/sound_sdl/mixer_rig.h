// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real mixer on SDL's disk audio driver, with the five channels on top,
// in a scratch folder that is the current directory (so ".\SOUND\..." is
// found there). What was mixed is read back once the device has closed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/error_sink.h"
#include "sound/channels.h"
#include "drivers/sound/mixer_backend.h"
#include "support/recording_error_sink.h"

namespace sound_test {

class MixerRig : public ::testing::Test {
public:
    MixerRig();
    ~MixerRig() override;

    // Writes SOUND/<name> in the scratch folder.
    void sound(const std::string& name, const std::vector<std::int16_t>& frames);
    void sound(const std::string& name, const std::string& bytes);
    void waitUntilSilent();
    static void hear(int ms);
    // Waits until the device has written something more of what it mixed: a
    // busy machine may hold the mixing thread back longer than any fixed pause.
    void hearMore();
    // Closes the channels and the device, and returns what was mixed.
    std::vector<std::int16_t> listen();

    std::filesystem::path dir;
    testing_support::RecordingErrorSink errors;
    std::optional<sound::MixerBackend> backend;
    std::optional<sound::Channels> channels;
    sound::Channels& ch() { return *channels; }

private:
    std::filesystem::path previousDir_;
};

}  // namespace sound_test
