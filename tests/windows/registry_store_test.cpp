// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/store/registry_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "support/recording_error_sink.h"
#include "test_key.h"

namespace {

using testing_support::RecordingErrorSink;
using testing_support::TestKey;
using winstore::RegistryCalls;
using winstore::RegistryStore;

std::string bytes(const std::wstring& text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}
std::string withNul(const std::wstring& text) { return bytes(text) + std::string(2, '\0'); }

// The text an ANSI program reads from a REG_SZ value: its characters and NUL.
std::string sz(const std::string& text) { return text + '\0'; }

class RegistryStoreTest : public ::testing::Test {
protected:
    TestKey key;
    RecordingErrorSink errors;
};

TEST_F(RegistryStoreTest, AFirstRunMakesTheKeyWithNoValuesAndReadsTheDefaults) {
    RegistryStore scores(key.path(), errors);
    scores.openKey();
    EXPECT_TRUE(key.exists());
    EXPECT_EQ(scores.ReadInteger("", "HiscoreA", 0), 0);
    EXPECT_EQ(scores.ReadInteger("", "HiscoreB", 7), 7);
    EXPECT_FALSE(key.get("HiScoreA"));
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(RegistryStoreTest, ABestIsWrittenAsItsDecimalTextAndReadBackUnderEitherCase) {
    RegistryStore scores(key.path(), errors);
    scores.openKey();
    EXPECT_EQ(scores.WriteInteger("", "HiScoreA", 121), 121);
    const auto stored = key.get("HiScoreA");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(stored->data, sz("121")) << "the characters and one NUL, four bytes";
    EXPECT_EQ(scores.ReadInteger("", "HiscoreA", 0), 121);
    EXPECT_FALSE(key.get("HiScoreB")) << "the other variant's value is untouched";
    EXPECT_TRUE(errors.texts.empty());
}

// Values another program wrote, in every form the reading meets.
TEST_F(RegistryStoreTest, AValueWrittenByHandIsReadByTheStoresRule) {
    struct Case {
        const char* what;
        DWORD type;
        std::string data;
        int read;
        bool invalidType;
    };
    const Case cases[] = {
        {"decimal", REG_SZ, withNul(L"42"), 42, false},
        {"blanks before", REG_SZ, withNul(L"  42"), 42, false},
        {"a blank after", REG_SZ, withNul(L"42 "), -1, false},
        {"a letter after", REG_SZ, withNul(L"42a"), -1, false},
        {"above the display", REG_SZ, withNul(L"1500"), 1500, false},
        {"negative", REG_SZ, withNul(L"-5"), -5, false},
        {"hexadecimal, expandable", REG_EXPAND_SZ, withNul(L"$2A"), 42, false},
        {"out of 32 bits", REG_SZ, withNul(L"2147483648"), -1, false},
        {"no NUL stored", REG_SZ, bytes(L"42"), 42, false},
        {"text after a NUL", REG_SZ, withNul(L"42") + bytes(L"9"), 42, false},
        {"empty text", REG_SZ, withNul(L""), -1, false},
        {"no data at all, any type", REG_DWORD, "", -1, false},
        {"a number as a DWORD", REG_DWORD, std::string("\x2a\0\0\0", 4), -1, true},
        {"binary", REG_BINARY, "42", -1, true},
        {"a list of texts", REG_MULTI_SZ, withNul(L"42") + std::string(2, '\0'), -1, true},
    };
    for (const Case& c : cases) {
        key.set(L"HiscoreA", c.type, c.data);
        RecordingErrorSink seen;
        RegistryStore scores(key.path(), seen);
        scores.openKey();
        EXPECT_EQ(scores.ReadInteger("", "HiscoreA", -1), c.read) << c.what;
        if (c.invalidType) EXPECT_EQ(seen.texts, std::vector<std::string>{"Invalid data type for 'HiscoreA'"}) << c.what;
        else EXPECT_TRUE(seen.texts.empty()) << c.what;
    }
}

TEST_F(RegistryStoreTest, AnAnsiProgramsTextIsReadToo) {
    HKEY opened = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key.path().c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened,
                              nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(opened, "HISCOREB", 0, REG_SZ, reinterpret_cast<const BYTE*>("77"), 3);
    RegCloseKey(opened);
    RegistryStore scores(key.path(), errors);
    scores.openKey();
    EXPECT_EQ(scores.ReadInteger("", "HiscoreB", 0), 77);
}

// Another copy, or the user, may have changed the value since this copy
// read it at start-up: the write reads it again.
TEST_F(RegistryStoreTest, AWriteNeverLowersWhatIsStoredNow) {
    RegistryStore scores(key.path(), errors);
    scores.openKey();
    key.setText(L"HiScoreA", L"500");
    EXPECT_EQ(scores.WriteInteger("", "HiScoreA", 300), 500) << "the store holds the higher one";
    EXPECT_EQ(key.get("HiScoreA")->data, sz("500"));
    EXPECT_EQ(scores.WriteInteger("", "HiScoreA", 500), 500);
    EXPECT_EQ(scores.WriteInteger("", "HiScoreA", 501), 501);
    EXPECT_EQ(key.get("HiScoreA")->data, sz("501"));
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(RegistryStoreTest, AWriteReplacesWhatAReadWouldNotTakeAsANumber) {
    RegistryStore scores(key.path(), errors);
    scores.openKey();
    for (const auto& [type, data] : {std::pair<DWORD, std::string>{REG_SZ, withNul(L"many")},
                                     {REG_DWORD, std::string("\xe8\x03\0\0", 4)}}) {
        key.set(L"HiScoreB", type, data);
        EXPECT_EQ(scores.WriteInteger("", "HiScoreB", 12), 12);
        const auto stored = key.get("HiScoreB");
        EXPECT_EQ(stored->type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(stored->data, sz("12"));
    }
}

// The registry really refuses: the key's own permissions let the user read
// it and nothing more, so the store opens it for reading only.
TEST_F(RegistryStoreTest, AKeyTheUserMayOnlyReadShowsItsBestsAndRefusesTheWrite) {
    key.setText(L"HiScoreA", L"80");
    key.makeReadOnly();
    RegistryStore scores(key.path(), errors);
    scores.openKey();
    EXPECT_EQ(scores.ReadInteger("", "HiscoreA", 0), 80);
    EXPECT_TRUE(errors.texts.empty());
    EXPECT_EQ(scores.WriteInteger("", "HiScoreA", 90), 90) << "the new best stays with the game";
    EXPECT_EQ(errors.texts, std::vector<std::string>{"Failed to create key "});
    EXPECT_EQ(key.get("HiScoreA")->data, sz("80"));
    EXPECT_FALSE(scores.resetBests(std::vector<const char*>{"HiScoreA"}));
}

// The one call that fails: the key opened for writing and the value refused.
TEST_F(RegistryStoreTest, ARefusedValueIsReportedUnderItsName) {
    RegistryCalls refusing{[](HKEY, const wchar_t*, DWORD, const BYTE*, DWORD) -> LSTATUS { return ERROR_ACCESS_DENIED; }};
    RegistryStore scores(key.path(), errors, refusing);
    scores.openKey();
    EXPECT_EQ(scores.WriteInteger("", "HiScoreB", 40), 40);
    EXPECT_FALSE(key.get("HiScoreB"));
    EXPECT_FALSE(scores.resetBests(std::vector<const char*>{"HiScoreA", "HiScoreB"}));
    EXPECT_EQ(errors.texts,
              (std::vector<std::string>{"Failed to set data for 'HiScoreB'", "Failed to set data for 'HiScoreA'"}));
}

// A key the user may not open at all at start-up: its reads find nothing;
// a later write tries to open it again, and once allowed, it is written.
TEST_F(RegistryStoreTest, AKeyThatCouldNotBeOpenedAtStartUpIsWrittenOnceItCan) {
    key.setText(L"HiscoreA", L"8");
    key.makeUnreachable();
    RegistryStore scores(key.path(), errors);
    scores.openKey();
    EXPECT_EQ(scores.ReadInteger("", "HiscoreA", 3), 3);
    EXPECT_EQ(scores.WriteInteger("", "HiScoreA", 9), 9);
    EXPECT_EQ(errors.texts, std::vector<std::string>{"Failed to create key "});
    key.makeWritable();
    EXPECT_EQ(scores.WriteInteger("", "HiScoreA", 10), 10);
    EXPECT_EQ(key.get("HiScoreA")->data, sz("10"));
    EXPECT_EQ(errors.texts.size(), 1u);
}

TEST_F(RegistryStoreTest, TheResetLowersEveryBestNamedAndNothingElse) {
    key.setText(L"HiScoreA", L"300");
    key.setText(L"HiScoreB", L"200");
    key.setText(L"Other", L"5");
    RegistryStore scores(key.path(), errors);
    scores.openKey();
    EXPECT_TRUE(scores.resetBests(std::vector<const char*>{"HiScoreA", "HiScoreB"}));
    EXPECT_EQ(key.get("HiScoreA")->data, sz("0"));
    EXPECT_EQ(key.get("HiScoreB")->data, sz("0"));
    EXPECT_EQ(key.get("Other")->data, sz("5"));
}

// Copy A's write is held up at its one registry call until copy B, on a
// thread of its own with a store of its own, has had time for a whole write
// of a higher best. Without the writers' lock B writes first and A then
// lowers it.
TEST_F(RegistryStoreTest, ASecondCopyWritingMeanwhileNeverLowersTheBest) {
    std::thread copyB;
    std::promise<void> bDone;
    RecordingErrorSink bErrors;
    RegistryCalls heldUp{[&](HKEY opened, const wchar_t* name, DWORD type, const BYTE* data, DWORD size) {
        if (!copyB.joinable()) {
            copyB = std::thread([&] {
                RegistryStore scores(key.path(), bErrors);
                scores.openKey();
                scores.WriteInteger("", "HiScoreA", 900);
                bDone.set_value();
            });
            bDone.get_future().wait_for(std::chrono::milliseconds(300));
        }
        return RegSetValueExW(opened, name, 0, type, data, size);
    }};
    RegistryStore copyA(key.path(), errors, heldUp);
    copyA.openKey();
    copyA.WriteInteger("", "HiScoreA", 300);
    copyB.join();
    EXPECT_EQ(key.get("HiScoreA")->data, sz("900"));
    EXPECT_TRUE(errors.texts.empty());
    EXPECT_TRUE(bErrors.texts.empty());
}

// A copy that holds the lock past the wait (stuck) costs this copy its
// write, reported as a failed one, never a write without the lock.
TEST_F(RegistryStoreTest, ALockHeldPastTheWaitIsAFailedWrite) {
    std::promise<void> taken;
    std::promise<void> release;
    std::thread stuck([&] {
        winstore::WritersLock lock(key.path());
        const auto held = lock.take();
        taken.set_value();
        release.get_future().wait();
    });
    taken.get_future().wait();
    RegistryStore scores(key.path(), errors);
    scores.openKey();
    EXPECT_EQ(scores.WriteInteger("", "HiScoreA", 50), 50);
    release.set_value();
    stuck.join();
    EXPECT_EQ(errors.texts, std::vector<std::string>{"Failed to set data for 'HiScoreA'"});
    EXPECT_FALSE(key.get("HiScoreA"));
}

}  // namespace
