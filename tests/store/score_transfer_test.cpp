// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/score_transfer.h"

#include <gtest/gtest.h>

#include "store/reg_text.h"
#include "support/recording_error_sink.h"

namespace {

using store::transfer::fileToSave;
using store::transfer::readIn;
using store::transfer::Refused;

// Checks how best scores move between registry-style text and files: merging a file in, setting
// the bests back to 0, and choosing the text to save. The tests build both the held text and the
// incoming file as strings, so the transfer calls here touch no disk. A read-in yields a variant,
// either the merged text, which is then queried value by value, or a refusal whose reason is
// compared.
constexpr const char* kNames[] = {"HiScoreA", "HiScoreB"};
const std::string kKey = "[HKEY_CURRENT_USER\\Software\\Quillmere\\Kestrune]";

// Each value line must bring its own CRLF, since only the key line gets one here; an empty
// argument gives a key with no values.
std::string regFile(const std::string& values) { return "REGEDIT4\r\n\r\n" + kKey + "\r\n" + values; }

// The default of -1 tells a missing value apart from a stored 0.
int best(const std::string& text, const char* name) {
    testing_support::RecordingErrorSink errors;
    return store::regtext::readInteger(text, "", name, -1, errors);
}

TEST(ScoreTransfer, AFileReadInRaisesOnlyTheBestsItBeatsAndKeepsTheRest) {
    const std::string held = regFile("\"HiScoreA\"=\"120\"\r\n\"HiScoreB\"=\"40\"\r\n\"Other\"=\"x\"\r\n");
    const auto result = readIn(held, regFile("\"HiScoreA\"=\"90\"\r\n\"HiscoreB\"=\"75\"\r\n"), kNames);
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    const auto& text = std::get<std::string>(result);
    EXPECT_EQ(best(text, "HiScoreA"), 120) << "a lower best never lowers ours";
    EXPECT_EQ(best(text, "HiScoreB"), 75) << "names match in any case, as the store's do";
    EXPECT_NE(text.find("\"Other\"=\"x\""), std::string::npos) << "what the text held besides stays";
}

TEST(ScoreTransfer, NothingHeldYetTakesTheFilesBestsIntoAnEmptyKey) {
    // A file the desktop wrote in UTF-16, as the registry editor does.
    const std::string utf8 = regFile("\"HiScoreB\"=\"7\"\r\n");
    std::string utf16 = "\xFF\xFE";
    // An ASCII byte followed by a zero byte is its UTF-16 little-endian unit, which agrees with
    // the FF FE mark; this shortcut holds for ASCII text only.
    for (char c : utf8) utf16 += std::string{c, '\0'};
    const auto result = readIn("", utf16, kNames);
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(best(std::get<std::string>(result), "HiScoreB"), 7);
    EXPECT_EQ(best(std::get<std::string>(result), "HiScoreA"), -1);
}

TEST(ScoreTransfer, AFileWithoutANumberedBestIsRefusedWithItsReason) {
    // The explicit length of 10 keeps the two zero bytes at the end, which construction from a
    // plain C string would drop.
    for (const std::string& file : {std::string(), std::string("\x89PNG\r\n\x1a\n\0\0", 10), regFile(""),
                                   regFile("\"HiScoreA\"=dword:00000010\r\n\"HiScoreB\"=\"many\"\r\n"),
                                   std::string("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Other]\r\n\"HiScoreA\"=\"5\"\r\n")}) {
        const auto result = readIn("held", file, kNames);
        ASSERT_TRUE(std::holds_alternative<Refused>(result)) << file;
        EXPECT_EQ(std::get<Refused>(result).why, store::transfer::kNoBests);
    }
}

TEST(ScoreTransfer, ABestNoDeviceCanHoldCountsAsNoNumberAndIsNeverTaken) {
    const std::string held = regFile("\"HiScoreA\"=\"90\"\r\n");
    for (const char* out : {"1000", "9999", "99999", "2147483647", "-5", "-1", "$FFFFFFFF"}) {
        const auto alone = readIn(held, regFile("\"HiScoreA\"=\"" + std::string(out) + "\"\r\n"), kNames);
        ASSERT_TRUE(std::holds_alternative<Refused>(alone)) << out;
        EXPECT_EQ(std::get<Refused>(alone).why, store::transfer::kNoBests);
        // Beside a best that is taken, it is passed over.
        const auto beside = readIn(held, regFile("\"HiScoreA\"=\"" + std::string(out) + "\"\r\n\"HiScoreB\"=\"999\"\r\n"), kNames);
        ASSERT_TRUE(std::holds_alternative<std::string>(beside)) << out;
        EXPECT_EQ(best(std::get<std::string>(beside), "HiScoreA"), 90) << out;
        EXPECT_EQ(best(std::get<std::string>(beside), "HiScoreB"), 999) << out;
    }
    // 0 is a real best: over nothing held it is stored, and reads back as 0 and not as the default
    // -1.
    const auto zero = readIn("", regFile("\"HiScoreA\"=\"0\"\r\n"), kNames);
    ASSERT_TRUE(std::holds_alternative<std::string>(zero));
    EXPECT_EQ(best(std::get<std::string>(zero), "HiScoreA"), 0);
}

TEST(ScoreTransfer, AResetSetsEveryBestTo0AndKeepsTheRest) {
    const std::string held = regFile("\"hiscorea\"=\"99999\"\r\n\"Other\"=\"x\"\r\n");
    const std::string text = store::transfer::resetBests(held, kNames);
    // The existing line keeps its spelling and place, and the best that was missing is added after
    // the last value.
    EXPECT_EQ(text, regFile("\"hiscorea\"=\"0\"\r\n\"Other\"=\"x\"\r\n\"HiScoreB\"=\"0\"\r\n"));
    EXPECT_EQ(best(store::transfer::resetBests("", kNames), "HiScoreB"), 0) << "nothing held yet";
}

TEST(ScoreTransfer, TheFileSavedIsTheTextHeldOrAnEmptyKey) {
    EXPECT_EQ(fileToSave("REGEDIT4\n"), "REGEDIT4\n");
    // The empty key is written with bare LF line ends, unlike the CRLF of regFile.
    EXPECT_EQ(fileToSave(""), "REGEDIT4\n\n" + kKey + "\n\n");
}

}  // namespace
