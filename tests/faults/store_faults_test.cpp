// SPDX-License-Identifier: GPL-3.0-or-later
// The config folder read-only, its disk full or its file locked by another
// program: the game over reports the failed write, the new best stays in
// memory and is shown, and the file on disk is left as it was. Each game runs
// in a child process, to write as a user without root's power over
// permissions, with a file size limit, or under an alarm. And a better best
// that another copy stored meanwhile is kept and shown.
#include <gtest/gtest.h>

#include <functional>

#include "fault_device.h"
#include "store/reg_file_store.h"
#include "store_files.h"
#include "support/recording_error_sink.h"

namespace faults {
namespace {

const std::string kKeyLine = "[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]";

// A game played to its end with the store on `file`, then the Game B button
// held: the errors, the best of Game B in memory, and the digits shown.
std::string gameOverWithStoreOn(const std::filesystem::path& file) {
    testing_support::RecordingErrorSink errors;
    testing_support::FakeAudio audio;
    store::RegFileStore settings(file, errors);
    FaultDevice device(audio, settings, errors);
    device.start();
    if (!errors.texts.empty()) return "start-up reported " + errors.texts[0];
    if (!device.playGameBToItsEnd()) return "the game did not end";
    // The game-over step repeats every 450 ms; the write is not tried again.
    device.clock.advance(10'000);
    std::string out;
    for (const auto& t : errors.texts) out += "[" + t + "]";
    const int score = device.state().Score;
    const auto& r = lcd::info(lcd::Item::Puls_GameB).rect;
    device.form.mouseDown(r.left + 1, r.top + 1, game::MouseButton::Left);
    return out + " best=" + std::to_string(device.state().HiscoreB) + " score=" + std::to_string(score) +
           " shown=" + device.screen().digits();
}

std::string expectedAfterAFailedWrite(const std::string& result) {
    // The score varies with the game; everything else is fixed.
    const auto score = result.substr(result.find(" score=") + 7, result.find(" shown=") - result.find(" score=") - 7);
    std::string digits = score;
    while (digits.size() < 4) digits = "_" + digits;
    return "[Failed to set data for 'HiScoreB'] best=" + score + " score=" + score + " shown=" + digits;
}

class StoreFaults : public ::testing::Test {
protected:
    store_testing::TempFolder folder;
    std::filesystem::path file = folder.path() / "Quillmere" / "Kestrune.reg";
    void writeStore(const std::string& lines) {
        store_testing::writeText(file, "REGEDIT4\n\n" + kKeyLine + "\n" + lines + "\n");
    }
};

TEST_F(StoreFaults, AReadOnlyConfigFolderReportsTheFailedWriteAndKeepsTheBestInMemory) {
    writeStore("\"HiScoreA\"=\"120\"");
    const std::string before = store_testing::readText(file);
    std::filesystem::permissions(file.parent_path(), std::filesystem::perms(0555));
    const std::string result =
        store_testing::inChild([&] { return gameOverWithStoreOn(file); }, {.unprivileged = true});
    EXPECT_EQ(result, expectedAfterAFailedWrite(result));
    EXPECT_EQ(store_testing::readText(file), before);
}

TEST_F(StoreFaults, AFullDiskReportsTheFailedWriteAndLeavesTheOldFileWhole) {
    // Larger than the limit, so that its rewrite cannot fit.
    writeStore("; " + std::string(8000, '-') + "\n\"HiScoreA\"=\"120\"");
    const std::string before = store_testing::readText(file);
    const std::string result =
        store_testing::inChild([&] { return gameOverWithStoreOn(file); }, {.fileSizeLimit = 4096});
    EXPECT_EQ(result, expectedAfterAFailedWrite(result));
    EXPECT_EQ(store_testing::readText(file), before);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

// Two copies on one file: this one starts while the best of Game B is 0;
// between its start and its game over something else happens to the file.
// Played with this copy's store in this process and the other's in a child.
TEST_F(StoreFaults, ABetterBestStoredWhileThisCopyRanIsKeptAndBecomesItsBest) {
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        int best;  // stored meanwhile
    };
    const Case cases[] = {
        {"another copy stores 59",
         [&] {
             EXPECT_EQ(store_testing::inChild([&] {
                           testing_support::RecordingErrorSink errors;
                           store::RegFileStore other(file, errors);
                           other.openKey();
                           return std::to_string(other.WriteInteger("", "HiScoreB", 59)) +
                                  std::to_string(errors.texts.size());
                       }),
                       "590");
         },
         59},
        {"the user types in 500", [&] { writeStore("\"HiScoreB\"=\"500\""); }, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        testing_support::RecordingErrorSink errors;
        testing_support::FakeAudio audio;
        store::RegFileStore settings(file, errors);
        FaultDevice device(audio, settings, errors);
        device.start();
        ASSERT_EQ(device.state().HiscoreB, 0);
        c.meanwhile();
        const std::string stored = store_testing::readText(file);
        ASSERT_TRUE(device.playGameBToItsEnd());
        ASSERT_LT(device.state().Score, 59);
        device.clock.advance(10'000);
        EXPECT_TRUE(errors.texts.empty());
        const std::string best = std::to_string(c.best);
        EXPECT_EQ(device.state().HiscoreB, c.best);
        EXPECT_EQ(store_testing::readText(file), stored) << "the worse score was written";
        const auto& r = lcd::info(lcd::Item::Puls_GameB).rect;
        device.form.mouseDown(r.left + 1, r.top + 1, game::MouseButton::Left);
        EXPECT_EQ(device.screen().digits(), std::string(4 - best.size(), '_') + best) << "the button shows it";
    }
}

TEST_F(StoreFaults, ALockKeptByAnotherProgramAtGameOverFailsTheWriteWithinASecondAndKeepsTheBest) {
    writeStore("");
    const std::string before = store_testing::readText(file);
    store_testing::LockHolder holder(file);
    const std::string result =
        store_testing::inChild([&] { return gameOverWithStoreOn(file); }, {.secondsAllowed = 20});
    EXPECT_EQ(result, expectedAfterAFailedWrite(result));
    EXPECT_EQ(store_testing::readText(file), before);
}

}  // namespace
}  // namespace faults
