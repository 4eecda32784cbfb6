// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The high-score store on Windows: the registry itself, the key
// HKEY_CURRENT_USER\Software\Quillmere\Kestrune with REG_SZ values. Reads and
// the text-to-number rule are the store's shared ones; every write happens
// under the writers' lock, with the value read again there, so that no copy
// of the program lowers a best another has written. Failures go to the error
// sink with the store's texts and are never thrown.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/error_sink.h"
#include "store/reg_file.h"
#include "store/score_store.h"
#include "windows/store/writers_lock.h"

namespace winstore {

// The one registry call a test makes fail: the registry refuses nothing else
// under a key the user may open for writing.
struct RegistryCalls {
    std::function<LSTATUS(HKEY key, const wchar_t* name, DWORD type, const BYTE* data, DWORD size)> setValue;

    static RegistryCalls system();
};

class RegistryStore final : public store::ScoreStore {
public:
    // The game's own key.
    explicit RegistryStore(platform::ErrorSink& errors);
    // Another key under HKEY_CURRENT_USER (the tests' own).
    RegistryStore(std::string keyPath, platform::ErrorSink& errors, RegistryCalls calls = RegistryCalls::system());
    ~RegistryStore() override;
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // Opened for writing, created when missing; a key the user may only read
    // is opened for reading, so its bests still show and writes are refused
    // as the registry refuses them.
    void openKey() override;
    int ReadInteger(const std::string& section, const std::string& name, int def) override;
    int WriteInteger(const std::string& section, const std::string& name, int value) override;
    bool resetBests(std::span<const char* const> names) override;

    // The number a read would take from `name`, reporting nothing: none when
    // the value is absent, unreadable, not text or no number.
    std::optional<int> storedNumber(const std::string& name);

private:
    // `change` runs on the section's key opened for writing, under the
    // writers' lock: false when nothing could be written, reported here
    // under `name` when the lock or the key failed.
    using Change = std::function<bool(HKEY key)>;
    bool changeUnderLock(const std::string& section, const std::string& name, const Change& change);
    bool setNumber(HKEY key, const std::string& name, int value);

    std::string keyPath_;
    platform::ErrorSink& errors_;
    RegistryCalls calls_;
    WritersLock lock_;
    HKEY key_ = nullptr;
};

}  // namespace winstore
