// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/store/score_files.h"

#include <gtest/gtest.h>

#include "store/reg_text.h"
#include "support/recording_error_sink.h"
#include "test_key.h"

namespace {

using testing_support::RecordingErrorSink;
using testing_support::TestKey;
using winstore::RegistryStore;

// Carries bests between the registry and REGEDIT4 text, in both directions. Each test has a
// TestKey of its own and a store opened on it in SetUp; the tests then put values straight into
// the key, and saveScores or readScoresIn works through the store. Names match whatever their
// case, which is why HiscoreA and HiScoreA are mixed freely here.
constexpr const char* kNames[] = {"HiScoreA", "HiScoreB"};

// A file as the Linux program keeps its store and the browser saves it.
const std::string kLinuxFile =
    "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]\n\"HiScoreA\"=\"300\"\n\"HiscoreB\"=\"5\"\n";

class ScoreFilesTest : public ::testing::Test {
protected:
    TestKey key;
    RecordingErrorSink errors;
    // Built from key and errors, so it has to be declared after both.
    RegistryStore scores{key.path(), errors};
    void SetUp() override { scores.openKey(); }
};

TEST_F(ScoreFilesTest, TheSavedFileHoldsTheRegistrysBestsUnderTheGamesKey) {
    key.setText(L"HiscoreA", L" 121");
    // Text that is no number must be left out of the file; the reading below then falls back to
    // its default of -1.
    key.setText(L"HiScoreB", L"many");
    const std::string file = winstore::saveScores(scores, kNames);
    EXPECT_EQ(file.rfind("REGEDIT4", 0), 0u);
    EXPECT_EQ(store::regtext::readInteger(file, "", "HiScoreA", -1, errors), 121);
    EXPECT_EQ(store::regtext::readInteger(file, "", "HiScoreB", -1, errors), -1) << "no number, nothing saved";
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(ScoreFilesTest, AFileReadInOnlyRaisesTheRegistrysBests) {
    key.setText(L"HiScoreB", L"50");
    // An empty result means the file was accepted. Its 300 fills the missing HiScoreA, while its 5
    // must not lower the 50 already stored.
    EXPECT_FALSE(winstore::readScoresIn(scores, kLinuxFile, kNames));
    EXPECT_EQ(scores.ReadInteger("", "HiscoreA", 0), 300);
    EXPECT_EQ(scores.ReadInteger("", "HiscoreB", 0), 50);
}

TEST_F(ScoreFilesTest, AFileWithoutBestsIsRefusedAndChangesNothing) {
    key.setText(L"HiScoreA", L"7");
    const auto refused = winstore::readScoresIn(scores, "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n", kNames);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->why, store::transfer::kNoBests);
    EXPECT_EQ(scores.ReadInteger("", "HiscoreA", 0), 7);
}

TEST_F(ScoreFilesTest, BestsSavedFromOneRegistryAreReadInByAnother) {
    key.setText(L"HiScoreA", L"250");
    key.setText(L"HiScoreB", L"12");
    // Within one test the name and process id are the same, so the suffix is what keeps the two
    // keys apart.
    TestKey otherKey(".other");
    RegistryStore other(otherKey.path() + "\\Elsewhere", errors);
    other.openKey();
    EXPECT_FALSE(winstore::readScoresIn(other, winstore::saveScores(scores, kNames), kNames));
    EXPECT_EQ(other.ReadInteger("", "HiscoreA", 0), 250);
    EXPECT_EQ(other.ReadInteger("", "HiscoreB", 0), 12);
}

}  // namespace
