// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry-export text (REGEDIT4) that holds the high scores: one value
// of one key is looked up, or changed with every other byte of the text left
// as it stands. Text that cannot be understood is never an error: it counts
// as absent and is kept.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace store::regfile {

inline constexpr std::string_view kHeader = "REGEDIT4";
inline constexpr std::string_view kRoot = "HKEY_CURRENT_USER";

// The registry's value types, as the export writes them in hex(N).
enum ValueType : std::uint32_t {
    kNone = 0,
    kSz = 1,
    kExpandSz = 2,
    kBinary = 3,
    kDword = 4,
    kMultiSz = 7,
};

struct Value {
    std::uint32_t type = kNone;
    // The bytes as the registry holds them: a "..." text carries its NUL,
    // dword: its four bytes, least significant first.
    std::string data;
    bool operator==(const Value&) const = default;
};

// The value `name` (any case) of the key `keyPath` under HKEY_CURRENT_USER.
// As on import, the last line naming it decides; absent when that line's data
// cannot be understood.
std::optional<Value> findValue(std::string_view text, std::string_view keyPath, std::string_view name);

// The text with `name` set to the REG_SZ `value`: the line naming it is
// replaced (keeping the name's case), or a new line added to the key's last
// section, or the section appended. Nothing else changes.
std::string setString(std::string_view text, std::string_view keyPath, std::string_view name,
                      std::string_view value);

// A file holding the key and no values, as an export of an empty key.
std::string emptyKey(std::string_view keyPath);

// A text value's characters up to its first NUL.
std::string_view textOf(const Value& value);

}  // namespace store::regfile
