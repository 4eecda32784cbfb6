// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The high-score store as the game sees it: the best scores, integers under
// one registry-style key, read at start-up and written at a game over.
// Failures are reported through the error sink with the store's own texts;
// they never throw.
#include <span>
#include <string>

namespace store {

inline constexpr const char* kKeyPath = "Software\\Quillmere\\Kestrune";

class ScoreStore {
public:
    virtual ~ScoreStore() = default;
    // Opens the key, creating what is missing. A failure is not reported.
    virtual void openKey() = 0;
    // The stored number, or `def` when the value is absent, empty or no number.
    virtual int ReadInteger(const std::string& section, const std::string& name, int def) = 0;
    // The store holds best scores only, and never lowers one: when the number
    // stored under `name` (read again at the write, as another copy or the
    // user may have changed it) is as high or higher, it stays. Returns the
    // number the store holds under `name` afterwards, or `value` when the
    // write failed.
    virtual int WriteInteger(const std::string& section, const std::string& name, int value) = 0;
    // The player's reset, the one way to lower a best: every value of `names`
    // holds 0 afterwards. False when the store could not be written (reported).
    virtual bool resetBests(std::span<const char* const> names) = 0;
};

}  // namespace store
