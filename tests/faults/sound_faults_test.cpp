// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds that cannot be played: the SOUND folder missing, or one WAV
// damaged. Each failure is reported with its file's name, no play floods the
// error box, nothing leaks, and the game plays on silent to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "fault_device.h"
#include "drivers/sound/mixer_backend.h"
#include "support/recording_error_sink.h"

namespace faults {
namespace {

using Texts = std::vector<std::string>;

std::map<std::string, int> countOf(const Texts& texts) {
    std::map<std::string, int> n;
    for (const auto& t : texts) ++n[t];
    return n;
}

bool startsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

class SoundFaults : public ::testing::Test {
protected:
    SoundFaults() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void soundFolder(const std::map<std::string, std::string>& damaged) {
        for (const char* name : kSoundFiles) {
            auto it = damaged.find(name);
            writeFile(dir.path() / "SOUND" / name, it == damaged.end() ? goodWav() : it->second);
        }
    }

    ScratchDir dir;
    testing_support::RecordingErrorSink errors;
    testing_support::MemoryStore store;
    std::optional<sound::MixerBackend> mixer{std::in_place};
};

TEST_F(SoundFaults, AMissingSoundFolderIsReportedOncePerOpenAndTheGamePlaysOnSilent) {
    FaultDevice device(*mixer, store, errors);
    device.start();
    EXPECT_EQ(errors.texts, (Texts{"./SOUND/BEEP2.WAV: No such file or directory",
                                   "./SOUND/BEEP3.WAV: No such file or directory",
                                   "./SOUND/BEEP4.WAV: No such file or directory",
                                   "./SOUND/BEEP5.WAV: No such file or directory",
                                   "./SOUND/MISS.WAV: No such file or directory"}));
    errors.texts.clear();

    ASSERT_TRUE(device.playGameBToItsEnd());
    EXPECT_EQ(device.state().Lives, 0);
    EXPECT_GE(device.state().HiscoreB, 1) << "the game scored while silent";
    // Hundreds of beeps were asked for: the failed channels said so once
    // each, and each reopening of the miss channel reported its own file.
    const auto n = countOf(errors.texts);
    EXPECT_LE(n.count("No MCI device open") ? n.at("No MCI device open") : 0, 5) << "once per channel";
    EXPECT_EQ(n.at("./SOUND/MISS.WAV: No such file or directory"), 3) << "one per miss";
    EXPECT_EQ(n.at("./SOUND/MISS2.WAV: No such file or directory"), 3) << "one per end of a chase";
    for (const auto& [text, count] : n)
        EXPECT_TRUE(text == "No MCI device open" || startsWith(text, "./SOUND/MISS")) << text;
}

TEST_F(SoundFaults, ADamagedWavIsReportedWithItsNameTheOthersPlayAndNoFileIsLeftOpen) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string good = goodWav();
    const Case cases[] = {
        {"a stub of a few bytes", "RR~~v~"},
        {"text", "this is not a sound at all, only some words\n"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"a header declaring 2 GB", good.substr(0, 40) + "\xF0\xFF\xFF\x7F" + good.substr(44)},
        // 800 bytes played at 1 Hz: the mixer would make 140 MB of it, and take seconds.
        {"a rate of 1 Hz", good.substr(0, 24) + std::string("\x01\0\0\0\x01\0\0\0", 8) + good.substr(32)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        soundFolder({{"MISS.WAV", c.bytes}});
        errors.texts.clear();
        mixer.emplace();
        FaultDevice device(*mixer, store, errors);
        device.start();
        ASSERT_EQ(errors.texts.size(), 1u);
        const std::string report = errors.texts[0];
        EXPECT_TRUE(startsWith(report, "./SOUND/MISS.WAV: ")) << report;
        EXPECT_GT(report.size(), std::string("./SOUND/MISS.WAV: ").size()) << "the reason is missing";
        errors.texts.clear();

        const int filesOpen = openFileDescriptors();
        ASSERT_TRUE(device.playGameBToItsEnd());
        EXPECT_EQ(openFileDescriptors(), filesOpen) << "every failed open closed its file";
        // Only the damaged file's reopenings at the misses speak; the chase's
        // end and every beep play.
        EXPECT_EQ(errors.texts, Texts(3, report));
    }
}

}  // namespace
}  // namespace faults
