// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/channels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/fake_audio.h"
#include "support/recording_error_sink.h"

using Texts = std::vector<std::string>;

namespace {

// Member order matters: the channels keep working with the fake audio and the error sink, so both
// are declared first and outlive them. The pointer lets a test destroy the channels early and
// still read the log; after that, ch dangles.
struct Rig {
    testing_support::FakeAudio audio;
    testing_support::RecordingErrorSink errors;
    std::unique_ptr<sound::Channels> channels = std::make_unique<sound::Channels>(audio, errors);
    sound::Channels& ch = *channels;
};

constexpr const char* kFileNotFound = "./SOUND/BEEP3.WAV: No such file or directory";

}  // namespace

TEST(Channel, FailedOpenLeavesTheChannelClosedAndReportsTheLibrarysTextOrUnknownErrorCode) {
    Rig r;
    // Keys are the slash paths handed to the audio layer, not the backslash form that FileName
    // holds; a key in the wrong form would match nothing and the open would succeed.
    r.audio.failing = {{"./SOUND/BEEP3.WAV", kFileNotFound}, {"./SOUND/MISS.WAV", ""}};
    r.ch.MPlayer_Beep3.FileName = sound::kBeep3Wav;
    r.ch.MPlayer_Beep3.open();
    r.ch.MPlayer_Miss.FileName = sound::kMissWav;
    r.ch.MPlayer_Miss.open();
    EXPECT_FALSE(r.ch.MPlayer_Beep3.isOpen());
    EXPECT_FALSE(r.ch.MPlayer_Miss.isOpen());
    EXPECT_EQ(r.errors.texts, (Texts{kFileNotFound, "Unknown error code"}));
}

TEST(Channel, OpenOfAnOpenChannelClosesItFirstAndAFailureLeavesItClosed) {
    Rig r;
    r.ch.MPlayer_Miss.FileName = sound::kMissWav;
    r.ch.MPlayer_Miss.open();
    // A new FileName alone changes nothing that is loaded; it takes effect at the next open().
    r.ch.MPlayer_Miss.FileName = sound::kChanceWav;
    r.audio.failing = {{"./SOUND/CHANCE.WAV", "bad"}};
    // Drops the first open from the log but keeps the failure set above, so the log below holds
    // the second open alone. A failed open is logged too.
    r.audio.clear();
    r.ch.MPlayer_Miss.open();
    EXPECT_EQ(r.audio.log, (Texts{"close MPlayer_Miss", "open MPlayer_Miss ./SOUND/CHANCE.WAV"}));
    EXPECT_FALSE(r.ch.MPlayer_Miss.isOpen());
    // The old file is gone: nothing of it plays.
    r.ch.MPlayer_Miss.play();
    EXPECT_TRUE(r.audio.plays().empty());
}

TEST(Channel, UseOfAFailedChannelReportsNoMciDeviceOpenOnceUntilTheNextOpen) {
    Rig r;
    r.audio.failing = {{"./SOUND/BEEP2.WAV", "gone"}};
    auto& c = r.ch.MPlayer_Beep2;
    c.FileName = sound::kBeep2Wav;
    c.open();
    // One beep per tick: an error box for each would make the program unusable.
    for (int tick = 0; tick < 10; ++tick) c.play();
    // stop() shares the single report with play(): ten plays and this stop add one text between
    // them.
    c.stop();
    EXPECT_EQ(r.errors.texts, (Texts{"gone", "No MCI device open"}));
    // Each open, even a failing one, allows one new report. This time stop() uses it up and the
    // play() after it is silent, giving four texts in all.
    c.open();
    c.stop();
    c.play();
    EXPECT_EQ(r.errors.texts, (Texts{"gone", "No MCI device open", "gone", "No MCI device open"}));
    EXPECT_TRUE(r.audio.plays().empty());
}

TEST(Channel, APlayBeforeAnyOpenReportsNoMciDeviceOpen) {
    Rig r;
    r.ch.MPlayer_Beep5.play();
    EXPECT_EQ(r.errors.texts, (Texts{"No MCI device open"}));
}

TEST(Channels, StartUpOpensTheFiveFilesInOrderAndAMissingOneSilencesOnlyItsChannel) {
    Rig r;
    r.audio.failing = {{"./SOUND/BEEP3.WAV", kFileNotFound}};
    sound::openAtStartUp(r.ch);
    EXPECT_EQ(r.audio.log, (Texts{"open MPlayer_Beep2 ./SOUND/BEEP2.WAV", "open MPlayer_Beep3 ./SOUND/BEEP3.WAV",
                                  "open MPlayer_Beep4 ./SOUND/BEEP4.WAV", "open MPlayer_Beep5 ./SOUND/BEEP5.WAV",
                                  "open MPlayer_Miss ./SOUND/MISS.WAV"}));
    // Checked before the plays, since playing the closed Beep3 adds a report of its own.
    EXPECT_EQ(r.errors.texts, (Texts{kFileNotFound}));
    for (int c = 2; c <= 5; ++c) r.ch.Beep(c).play();
    EXPECT_EQ(r.audio.plays(), (Texts{"MPlayer_Beep2", "MPlayer_Beep4", "MPlayer_Beep5"}));
    EXPECT_EQ(r.ch.MPlayer_Beep3.FileName, ".\\SOUND\\BEEP3.WAV");
}

TEST(Channels, WithTheSoundFolderMissingStartUpReportsEachAndLaterUseReportsOncePerChannel) {
    Rig r;
    for (const char* f : {"BEEP2", "BEEP3", "BEEP4", "BEEP5", "MISS"})
        r.audio.failing[std::string("./SOUND/") + f + ".WAV"] = std::string("./SOUND/") + f + ".WAV: missing";
    sound::openAtStartUp(r.ch);
    EXPECT_EQ(r.errors.texts.size(), 5u);
    // Leaves out the five open errors, so that only reports from later use are counted.
    r.errors.texts.clear();
    for (int round = 0; round < 3; ++round) {
        for (int c = 2; c <= 5; ++c) r.ch.Beep(c).play();
        // Miss is never played here, so its report can come only from this stop. Three rounds of
        // four plays and five stops make 27 calls, yet five reports.
        sound::Blocca_MPlayers(r.ch);
    }
    EXPECT_EQ(r.errors.texts, Texts(5, "No MCI device open"));
}

TEST(Channels, BeepTableNamesTheColumnChannels) {
    Rig r;
    // Addresses are compared because Beep() must return the member itself; a copy would have its
    // own open state.
    EXPECT_EQ(&r.ch.Beep(2), &r.ch.MPlayer_Beep2);
    EXPECT_EQ(&r.ch.Beep(3), &r.ch.MPlayer_Beep3);
    EXPECT_EQ(&r.ch.Beep(4), &r.ch.MPlayer_Beep4);
    EXPECT_EQ(&r.ch.Beep(5), &r.ch.MPlayer_Beep5);
}

TEST(Channels, BloccaStopsAllFiveInOrderAndKeepsTheirFiles) {
    Rig r;
    sound::openAtStartUp(r.ch);
    // Puts a file other than the start-up one in Miss, so the play after the stop shows which file
    // was kept.
    sound::switchMissSound(r.ch, sound::kMiss2Wav);
    r.audio.clear();
    sound::Blocca_MPlayers(r.ch);
    EXPECT_EQ(r.audio.log, (Texts{"stop MPlayer_Beep2", "stop MPlayer_Beep3", "stop MPlayer_Beep4",
                                  "stop MPlayer_Beep5", "stop MPlayer_Miss"}));
    r.ch.MPlayer_Miss.play();
    EXPECT_EQ(r.audio.plays(), (Texts{"MPlayer_Miss:MISS2.WAV"}));
    EXPECT_TRUE(r.errors.texts.empty());
}

TEST(Channels, SwitchingMissReopensAndPlaysEvenTheFileItAlreadyHolds) {
    Rig r;
    sound::openAtStartUp(r.ch);
    r.audio.clear();
    sound::switchMissSound(r.ch, sound::kMissWav);
    EXPECT_EQ(r.audio.log, (Texts{"close MPlayer_Miss", "open MPlayer_Miss ./SOUND/MISS.WAV", "play MPlayer_Miss:MISS.WAV"}));
}

TEST(Channels, AFailedSwitchReportsOnlyItsOpenErrorAndTheNextUseReportsNotOpen) {
    Rig r;
    sound::openAtStartUp(r.ch);
    r.audio.failing = {{"./SOUND/CHANCE.WAV", "./SOUND/CHANCE.WAV: bad"}};
    sound::switchMissSound(r.ch, sound::kChanceWav);
    // A play on the closed channel would have added a second text, so the switch must not play
    // after a failed open.
    EXPECT_EQ(r.errors.texts, (Texts{"./SOUND/CHANCE.WAV: bad"}));
    sound::Blocca_MPlayers(r.ch);
    EXPECT_EQ(r.errors.texts, (Texts{"./SOUND/CHANCE.WAV: bad", "No MCI device open"}));
    // The next switch to a good file brings the channel back.
    sound::switchMissSound(r.ch, sound::kMissWav);
    EXPECT_EQ(r.audio.plays(), (Texts{"MPlayer_Miss:MISS.WAV"}));
}

TEST(Channels, ProgramEndClosesEveryOpenChannelAndOnlyThose) {
    Rig r;
    r.audio.failing = {{"./SOUND/BEEP4.WAV", "gone"}};
    sound::openAtStartUp(r.ch);
    r.audio.clear();
    // Destruction closes in reverse of the opening order: Miss, Beep5, Beep3, Beep2. Beep4 never
    // opened, so it gets no close.
    r.channels.reset();
    EXPECT_EQ(r.audio.log, (Texts{"close MPlayer_Miss", "close MPlayer_Beep5", "close MPlayer_Beep3",
                                  "close MPlayer_Beep2"}));
}

TEST(Channels, WithNoSoundDeviceOnlyTheOpenSpeaksAndPlayGoesOnSilent) {
    Rig r;
    r.audio.noDevice = true;
    for (const char* f : {"BEEP2", "BEEP3", "BEEP4", "BEEP5", "MISS"})
        r.audio.failing[std::string("./SOUND/") + f + ".WAV"] = "No sound device: no audio hardware";
    sound::openAtStartUp(r.ch);
    for (int c = 2; c <= 5; ++c) r.ch.Beep(c).play();
    sound::Blocca_MPlayers(r.ch);
    sound::switchMissSound(r.ch, sound::kMissWav);
    // Five opens at start-up plus the reopen inside the switch make six. The four plays and five
    // stops between them add nothing, unlike use after a missing file.
    EXPECT_EQ(r.errors.texts, Texts(6, "No sound device: no audio hardware"));
}
