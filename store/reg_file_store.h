// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The high-score store of this system: a per-user file in the registry-export
// text format, ${XDG_CONFIG_HOME:-$HOME/.config}/Quillmere/Kestrune.reg,
// holding the key Software\Quillmere\Kestrune. Nothing touches the disk
// before openKey(); failures go to the error sink and are never thrown.
#include <filesystem>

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

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    platform::ErrorSink& errors_;
};

}  // namespace store
