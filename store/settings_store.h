#pragma once
// The high-score store as the game sees it: a settings object on one key,
// read at start-up and written at a game over. Failures are reported through
// the error sink with the store's own texts; they never throw.
#include <string>

namespace store {

inline constexpr const char* kKeyPath = "Software\\Quillmere\\Kestrune";

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Opens the key, creating what is missing. A failure is not reported.
    virtual void openKey() = 0;
    // The stored number, or `def` when the value is absent, empty or no number.
    virtual int ReadInteger(const std::string& section, const std::string& name, int def) = 0;
    virtual void WriteInteger(const std::string& section, const std::string& name, int value) = 0;
};

}  // namespace store
