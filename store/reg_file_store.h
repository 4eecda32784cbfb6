// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The high-score store of this system: a per-user file in the registry-export
// text format, ${XDG_CONFIG_HOME:-$HOME/.config}/Quillmere/Kestrune.reg,
// holding the key Software\Quillmere\Kestrune. Nothing touches the disk
// before openKey(); failures go to the error sink and are never thrown.
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/error_sink.h"
#include "store/score_store.h"

namespace store {

// Where the file of the current user lies: XDG_CONFIG_HOME when it is an
// absolute path, else HOME/.config. Empty when neither is usable.
std::filesystem::path userStorePath(const char* xdgConfigHome, const char* home);

class RegFileStore final : public ScoreStore {
public:
    // The file of the current user, found through the environment.
    explicit RegFileStore(platform::ErrorSink& errors);
    RegFileStore(std::filesystem::path file, platform::ErrorSink& errors);

    void openKey() override;
    int ReadInteger(const std::string& section, const std::string& name, int def) override;
    int WriteInteger(const std::string& section, const std::string& name, int value) override;
    bool resetBests(std::span<const char* const> names) override;

    const std::filesystem::path& file() const { return file_; }

private:
    // Every write: the file locked, read again (another copy may have stored
    // a value since our start), changed and replaced atomically. `change`
    // gives nothing when the text stays. False when it failed, reported
    // under `section` and `name`.
    using Change = std::function<std::optional<std::string>(const std::string& text)>;
    bool rewrite(const std::string& section, const std::string& name, const Change& change);

    std::filesystem::path file_;
    platform::ErrorSink& errors_;
};

}  // namespace store
