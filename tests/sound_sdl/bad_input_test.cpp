// SPDX-License-Identifier: GPL-3.0-or-later
// Sound files and devices that cannot be used: a clear text, no crash, no
// hang, the channel left closed, and the other channels unaffected.
#include <sys/stat.h>

#include "mixer_rig.h"
#include "test_wav.h"

namespace sound_test {
namespace {

using BadInput = MixerRig;

constexpr const char* kPath = "./SOUND/BEEP2.WAV";

struct BadFile {
    const char* what;
    std::string bytes;
    // The whole text, or only its start when the rest is the mixer's own.
    std::string text;
    bool wholeText;
};

std::string cut(std::string s, std::size_t n) { return s.substr(0, n); }

TEST_F(BadInput, AnUnusableFileIsReportedClearlyAndLeavesOnlyItsChannelClosed) {
    const std::string good = wavBytes(ramp(100));  // 400 bytes of sound data
    const BadFile cases[] = {
        {"empty", "", std::string(kPath) + ": ", false},
        {"not a WAV", "just some text, not a sound\n", std::string(kPath) + ": ", false},
        {"header cut short", cut(good, 30), std::string(kPath) + ": ", false},
        {"sound data cut short", cut(good, 44 + 200),
         std::string(kPath) + ": truncated WAVE file: a chunk declares 400 bytes where 200 remain", true},
        {"huge data size declared", wavBytes(ramp(100), 0x7FFFFFF0u),
         std::string(kPath) + ": truncated WAVE file: a chunk declares 2147483632 bytes where 400 remain", true},
        // The loader takes the first format chunk, wherever it lies.
        {"two format chunks, the first of 1 Hz",
         riffBytes(chunkBytes("fmt ", formatBody(1, 1, 8)) + chunkBytes("fmt ", formatBody(2, 44100, 16)) +
                   chunkBytes("data", std::string(3000, '\x80'))),
         std::string(kPath) + ": a sound of up to 3000 seconds, longer than any the program plays", true},
        {"a format of 1 Hz after the data",
         riffBytes(chunkBytes("data", std::string(3000, '\x80')) + chunkBytes("fmt ", formatBody(1, 1, 8))),
         std::string(kPath) + ": a sound of up to 3000 seconds, longer than any the program plays", true},
    };
    sound("BEEP3.WAV", ramp(100));
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        errors.texts.clear();
        sound("BEEP2.WAV", c.bytes);
        sound::openAtStartUp(ch());
        ASSERT_EQ(errors.texts.size(), 4u) << "BEEP3.WAV is the only good file";
        const std::string& text = errors.texts[0];
        if (c.wholeText) {
            EXPECT_EQ(text, c.text);
        } else {
            EXPECT_EQ(text.rfind(c.text, 0), 0u) << text;
            EXPECT_GT(text.size(), c.text.size()) << "the mixer's reason is missing";
        }
        EXPECT_FALSE(ch().MPlayer_Beep2.isOpen());
        EXPECT_TRUE(ch().MPlayer_Beep3.isOpen());
    }
}

// Files whose bulk is a hole, so that they cost the disk nothing: a header,
// then zeros up to the size.
TEST_F(BadInput, AHugeFileIsRefusedFromItsHeadersAlone) {
    struct Case {
        const char* what;
        std::string head;
        std::uintmax_t size;
        std::string text;
    };
    const std::uintmax_t gigabyte = std::uintmax_t{1} << 30;
    // Ten seconds of 8 channels of 32 bits at 96 kHz: 30 MB, well-formed.
    const std::uint32_t dataSize = 10u * 96000 * 8 * 4;
    const Case cases[] = {
        {"a million empty chunks", riffBytes(""), gigabyte,
         std::string(kPath) + ": more than 10000 chunks before the sound data"},
        {"a short sound decoded into more than 24 MB",
         riffBytes(chunkBytes("fmt ", formatBody(8, 96000, 32)) + chunkHeader("data", dataSize)), 44 + dataSize,
         std::string(kPath) + ": a sound of up to 29 MB once decoded, more than any the program plays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.texts.clear();
        const auto path = dir / "SOUND" / "BEEP2.WAV";
        sound("BEEP2.WAV", c.head);
        std::filesystem::resize_file(path, c.size);
        ch().MPlayer_Beep2.FileName = ".\\SOUND\\BEEP2.WAV";
        ch().MPlayer_Beep2.open();
        EXPECT_EQ(errors.texts, std::vector<std::string>{c.text});
        EXPECT_FALSE(ch().MPlayer_Beep2.isOpen());
    }
}

TEST_F(BadInput, AMissingFileOrAFolderOrAPipeInItsPlaceGetsTheSystemsText) {
    sound::openAtStartUp(ch());
    ASSERT_EQ(errors.texts.size(), 5u);
    EXPECT_EQ(errors.texts[0], "./SOUND/BEEP2.WAV: No such file or directory");
    EXPECT_EQ(errors.texts[4], "./SOUND/MISS.WAV: No such file or directory");

    errors.texts.clear();
    std::filesystem::create_directory(dir / "SOUND" / "BEEP2.WAV");
    ASSERT_EQ(::mkfifo((dir / "SOUND" / "BEEP3.WAV").c_str(), 0600), 0);
    ch().MPlayer_Beep2.open();
    ch().MPlayer_Beep3.open();  // must not wait for a writer
    EXPECT_EQ(errors.texts, (std::vector<std::string>{"./SOUND/BEEP2.WAV: Is a directory",
                                                      "./SOUND/BEEP3.WAV: not a regular file"}));
}

TEST_F(BadInput, WithNoSoundDeviceEachOpenSaysSoAndTheProgramGoesOnSilent) {
    // Only read when the device is opened, at the first open.
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    sound("BEEP2.WAV", ramp(100));
    sound::openAtStartUp(ch());
    ASSERT_EQ(errors.texts.size(), 5u);
    EXPECT_EQ(errors.texts[0].rfind("No sound device: ", 0), 0u) << errors.texts[0];
    EXPECT_GT(errors.texts[0].size(), std::string("No sound device: ").size());
    for (const auto& text : errors.texts) EXPECT_EQ(text, errors.texts[0]);
    errors.texts.clear();
    // The open has said all there is to say: the channels stay silent.
    for (int c = 2; c <= 5; ++c) ch().Beep(c).play();
    sound::Blocca_MPlayers(ch());
    EXPECT_TRUE(errors.texts.empty());
}

}  // namespace
}  // namespace sound_test
