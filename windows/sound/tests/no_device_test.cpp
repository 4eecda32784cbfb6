// SPDX-License-Identifier: GPL-3.0-or-later
// A machine without sound output (the test prefix has none) and files that
// cannot be played: the multimedia control interface's own texts, as Wine
// words them, each channel left closed, and the game going on.
#include <windows.h>
#include <mmsystem.h>

#include "sound/channels.h"
#include "sound_folder.h"
#include "support/recording_error_sink.h"
#include "windows/sound/xaudio2_backend.h"

namespace windows_sound_test {
namespace {

using sound_test::chunkBytes;
using sound_test::formatBody;
using sound_test::level;
using sound_test::riffBytes;
using sound_test::wavBytes;

constexpr const char* kFileNotFound = "Cannot find the specified file. Make sure the path and filename are correct.";
constexpr const char* kCannotPlay =
    "The specified file cannot be played on the specified MCI device. The file may be corrupt, or not in the "
    "correct format.";
constexpr const char* kNoWaveDevice =
    "No wave device that can play files in the current format is installed. Use the Drivers option to install "
    "the wave device.";

class NoDevice : public SoundFolder {
protected:
    void SetUp() override {
        SoundFolder::SetUp();
        ASSERT_EQ(waveOutGetNumDevs(), 0u) << "this run needs a Wine prefix without sound output";
    }
    testing_support::RecordingErrorSink errors;
    windows::XAudio2Backend backend;
};

TEST_F(NoDevice, EveryOpenGivesTheOneRecurringTextAndThePlaysThatFollowAreSilent) {
    for (const std::string name : sound::kSoundFiles)
        sound(name.substr(name.rfind('\\') + 1).c_str(), wavBytes(level(441, 3000)));
    sound::Channels channels(backend, errors);
    sound::openAtStartUp(channels);
    for (int c = 2; c <= 5; ++c) channels.Beep(c).play();
    sound::Blocca_MPlayers(channels);
    channels.MPlayer_Miss.play();
    sound::switchMissSound(channels, sound::kMiss2Wav);

    // One text, which the program's sink shows once; no "No MCI device open" after it.
    EXPECT_EQ(errors.texts, std::vector<std::string>(6, kNoWaveDevice));
    EXPECT_EQ(errors.recurring, errors.texts);
    EXPECT_TRUE(backend.deviceUnavailable());
    EXPECT_FALSE(channels.MPlayer_Beep2.isOpen());
}

TEST_F(NoDevice, AFileThatCannotBeOpenedIsNamedByTheSystemsText) {
    const std::string good = wavBytes(level(441, 3000));
    const std::string fmt = chunkBytes("fmt ", formatBody(2, 44100, 16));
    const std::string data = chunkBytes("data", std::string(400, '\x10'));
    // A refused file's channel then says it is not open; a file that is fine
    // meets the missing device, after which the channels say no more.
    const std::vector<std::string> refused = {kCannotPlay, sound::kNoDeviceOpen};
    struct Case {
        const char* what;
        std::optional<std::string> bytes;  // none: no file
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"missing", std::nullopt, {kFileNotFound, sound::kNoDeviceOpen}},
        {"empty", std::string(), refused},
        {"not a WAV", std::string("just some text, not a sound\n"), refused},
        {"header cut short", good.substr(0, 30), refused},
        {"sound cut short", good.substr(0, good.size() - 100), refused},
        {"no sound at all", riffBytes(fmt), refused},
        {"no format", riffBytes(data), refused},
        {"huge data size declared", wavBytes(level(100, 3000), 0x7FFFFFF0u), refused},
        {"format declaring more than its chunk holds",
         riffBytes(chunkBytes("fmt ", formatBody(2, 44100, 16) + std::string("\x16\x00", 2)) + data), refused},
        // Last: from here on the device is known to be missing.
        {"sound before its format, which is fine", riffBytes(data + fmt), {kNoWaveDevice}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove("SOUND/BEEP2.WAV");
        if (c.bytes) sound("BEEP2.WAV", *c.bytes);
        errors.texts.clear();
        sound::Channel channel("MPlayer_Beep2", 0, backend, errors);
        channel.FileName = sound::kBeep2Wav;
        channel.open();
        channel.play();
        channel.stop();
        EXPECT_FALSE(channel.isOpen());
        EXPECT_EQ(errors.texts, c.texts);
    }
}

}  // namespace
}  // namespace windows_sound_test
