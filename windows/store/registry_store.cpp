// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/store/registry_store.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include "store/reg_text.h"
#include "store/store_errors.h"
#include "windows/platform/wide_text.h"

namespace winstore {

namespace {

using store::regfile::Value;
using winplatform::narrow;
using winplatform::widen;

class OpenedKey {
public:
    OpenedKey() = default;
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;
    ~OpenedKey() {
        if (key) RegCloseKey(key);
    }
    HKEY key = nullptr;
};

// A text value as the shared rules take it: its characters up to the first
// NUL, in UTF-8, and one NUL; any other type's bytes as they are.
Value asValue(DWORD type, const std::vector<BYTE>& data) {
    if (type != REG_SZ && type != REG_EXPAND_SZ) return {type, std::string(data.begin(), data.end())};
    std::wstring text(data.size() / sizeof(wchar_t), L'\0');
    std::copy(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(text.size() * sizeof(wchar_t)),
              reinterpret_cast<BYTE*>(text.data()));
    text.resize(std::wcslen(text.c_str()));
    return {type, narrow(text) + '\0'};
}

// What the registry holds under `name`: nothing when there is no such
// value; `failed` when it is there but its data could not be fetched.
struct Fetched {
    bool failed = false;
    std::optional<Value> value;
};

Fetched fetch(HKEY key, const std::string& name) {
    const std::wstring wide = widen(name);
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key, wide.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return {};
    // Another program may make the value longer between the two calls.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::vector<BYTE> data(size);
        DWORD fetched = size;
        const LSTATUS status = RegQueryValueExW(key, wide.c_str(), nullptr, &type, data.data(), &fetched);
        if (status == ERROR_MORE_DATA) {
            size = fetched;
            continue;
        }
        if (status != ERROR_SUCCESS) return {true, {}};
        data.resize(fetched);
        return {false, asValue(type, data)};
    }
    return {true, {}};
}

}  // namespace

RegistryCalls RegistryCalls::system() {
    return {[](HKEY key, const wchar_t* name, DWORD type, const BYTE* data, DWORD size) {
        return RegSetValueExW(key, name, 0, type, data, size);
    }};
}

RegistryStore::RegistryStore(platform::ErrorSink& errors) : RegistryStore(store::kKeyPath, errors) {}

RegistryStore::RegistryStore(std::string keyPath, platform::ErrorSink& errors, RegistryCalls calls)
    : keyPath_(std::move(keyPath)), errors_(errors), calls_(std::move(calls)), lock_(keyPath_) {}

RegistryStore::~RegistryStore() {
    if (key_) RegCloseKey(key_);
}

void RegistryStore::openKey() {
    if (key_) RegCloseKey(key_);
    key_ = nullptr;
    const std::wstring path = widen(keyPath_);
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &key_, nullptr) == ERROR_SUCCESS)
        return;
    key_ = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key_) != ERROR_SUCCESS) key_ = nullptr;
}

int RegistryStore::ReadInteger(const std::string& section, const std::string& name, int def) {
    OpenedKey opened;
    if (!key_ || RegOpenKeyExW(key_, widen(section).c_str(), 0, KEY_QUERY_VALUE, &opened.key) != ERROR_SUCCESS)
        return def;
    const Fetched fetched = fetch(opened.key, name);
    if (fetched.failed) {
        errors_.report(store::errors::failedToGetData(name));
        return def;
    }
    return store::regtext::readValue(fetched.value, name, def, errors_);
}

std::optional<int> RegistryStore::storedNumber(const std::string& name) {
    OpenedKey opened;
    if (!key_ || RegOpenKeyExW(key_, L"", 0, KEY_QUERY_VALUE, &opened.key) != ERROR_SUCCESS) return std::nullopt;
    return store::regtext::numberOf(fetch(opened.key, name).value);
}

int RegistryStore::WriteInteger(const std::string& section, const std::string& name, int value) {
    int best = value;
    changeUnderLock(section, name, [&](HKEY key) {
        // What a write replaces is whatever a read would not take as a number.
        if (const auto stored = store::regtext::numberOf(fetch(key, name).value); stored && *stored >= value) {
            best = *stored;
            return true;
        }
        return setNumber(key, name, value);
    });
    return best;
}

bool RegistryStore::resetBests(std::span<const char* const> names) {
    if (names.empty()) return true;
    return changeUnderLock("", names.front(), [&](HKEY key) {
        for (const char* name : names) {
            if (!setNumber(key, name, 0)) return false;
        }
        return true;
    });
}

bool RegistryStore::changeUnderLock(const std::string& section, const std::string& name, const Change& change) {
    const auto held = lock_.take();
    if (!held) {
        errors_.report(store::errors::failedToSetData(name));
        return false;
    }
    // Without a key of its own since start-up, the store tries to make it
    // again; the key made is written through at once, so that no write is
    // lost unreported between making and opening it.
    const HKEY base = key_ ? key_ : HKEY_CURRENT_USER;
    const std::string fromRoot = section.empty() ? keyPath_ : keyPath_ + "\\" + section;
    const std::wstring sub = widen(key_ ? section : fromRoot);
    OpenedKey opened;
    if (RegCreateKeyExW(base, sub.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &opened.key,
                        nullptr) != ERROR_SUCCESS) {
        errors_.report(store::errors::failedToCreateKey(section));
        return false;
    }
    return change(opened.key);
}

bool RegistryStore::setNumber(HKEY key, const std::string& name, int value) {
    const std::wstring text = widen(std::to_string(value));
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    if (calls_.setValue(key, widen(name).c_str(), REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), size) ==
        ERROR_SUCCESS)
        return true;
    errors_.report(store::errors::failedToSetData(name));
    return false;
}

}  // namespace winstore
