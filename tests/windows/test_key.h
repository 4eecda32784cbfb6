// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A registry key of one test's own under HKEY_CURRENT_USER, deleted after,
// and the values in it read and written as another program would.
#include <windows.h>

#include <optional>
#include <string>

namespace testing_support {

class TestKey {
public:
    // Software\Quillmere\KestruneTests\<test name>.<process id><suffix>
    explicit TestKey(const std::string& suffix = "");
    ~TestKey();
    TestKey(const TestKey&) = delete;
    TestKey& operator=(const TestKey&) = delete;

    const std::string& path() const { return path_; }

    // Written by hand: the key made when missing, `data` as the bytes stored.
    void set(const std::wstring& name, DWORD type, const std::string& data) const;
    void setText(const std::wstring& name, const std::wstring& text) const;

    struct Stored {
        DWORD type = REG_NONE;
        std::string data;
    };
    // As an ANSI program reads it (RegQueryValueExA); nothing when absent.
    std::optional<Stored> get(const std::string& name) const;
    bool exists() const;

    // Every user may read the key and none write it; none even read it; and back.
    void makeReadOnly() const;
    void makeUnreachable() const;
    void makeWritable() const;

private:
    void permit(const wchar_t* dacl) const;

    std::string path_;
};

}  // namespace testing_support
