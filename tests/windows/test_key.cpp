// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_key.h"

#include <gtest/gtest.h>
#include <sddl.h>

#include "windows/platform/wide_text.h"

namespace testing_support {

namespace {

// Gives a test a registry key of its own under the current user, which it can fill, read back and
// lock against itself. Writing goes through this function, which creates a missing key and records
// a test failure if it cannot; reading and changing permissions open only a key that exists. Every
// call opens and closes its own handle, so the object holds nothing but the path. The destructor
// has to restore access before it deletes.
HKEY openKey(const std::string& path, REGSAM access) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, winplatform::widen(path).c_str(), 0, nullptr, 0, access, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        ADD_FAILURE() << "cannot open " << path;
    return key;
}

}  // namespace

// Only the path is made here, so a test can still see whether the store creates the key. A test
// must be running, as its name goes into the path.
TestKey::TestKey(const std::string& suffix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::string("Software\\Quillmere\\KestruneTests\\") + test->name() + "." +
            std::to_string(GetCurrentProcessId()) + suffix;
}

// Results are ignored, because a test may never have created the key.
TestKey::~TestKey() {
    // Full access back first, so that a key made read-only goes too.
    makeWritable();
    const std::wstring path = winplatform::widen(path_);
    RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, path.c_str());
    // The tests' parent goes with its last key.
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Quillmere\\KestruneTests");
}

void TestKey::set(const std::wstring& name, DWORD type, const std::string& data) const {
    HKEY key = openKey(path_, KEY_SET_VALUE);
    EXPECT_EQ(RegSetValueExW(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                             static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// The size counts the closing NUL: "121" is stored as (3 + 1) * 2 = 8 bytes.
void TestKey::setText(const std::wstring& name, const std::wstring& text) const {
    set(name, REG_SZ, std::string(reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(wchar_t)));
}

// Reads through the ANSI calls, so text stored as UTF-16 comes back a byte a character for ASCII:
// the 8 bytes of "121" become 4. A missing key or value gives nullopt.
std::optional<TestKey::Stored> TestKey::get(const std::string& name) const {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path_.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return std::nullopt;
    Stored stored;
    DWORD size = 0;
    std::optional<Stored> found;
    // The first query has no buffer and yields the type and the size to make room for.
    if (RegQueryValueExA(key, name.c_str(), nullptr, &stored.type, nullptr, &size) == ERROR_SUCCESS) {
        stored.data.resize(size);
        RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(stored.data.data()), &size);
        found = stored;
    }
    RegCloseKey(key);
    return found;
}

bool TestKey::exists() const {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path_.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// P shuts out permissions inherited from the parent key, which would otherwise still allow
// writing.
void TestKey::makeReadOnly() const { permit(L"D:P(A;;KR;;;WD)"); }
// A list with no entries grants nobody anything. The key's owner may still change its permissions,
// which is how makeWritable gets back in.
void TestKey::makeUnreachable() const { permit(L"D:P"); }
void TestKey::makeWritable() const { permit(L"D:(A;;KA;;;WD)"); }

void TestKey::permit(const wchar_t* dacl) const {
    HKEY key = nullptr;
    // A key that was never made is passed over in silence, since the destructor comes through here
    // for every test.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, winplatform::widen(path_).c_str(), 0, WRITE_DAC, &key) != ERROR_SUCCESS) return;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (ConvertStringSecurityDescriptorToSecurityDescriptorW(dacl, SDDL_REVISION_1, &descriptor, nullptr)) {
        EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor), ERROR_SUCCESS);
        // The conversion allocates the descriptor, and the caller has to free it with LocalFree.
        LocalFree(descriptor);
    }
    RegCloseKey(key);
}

}  // namespace testing_support
