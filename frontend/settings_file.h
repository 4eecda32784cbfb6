// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own settings file, apart from the high-score file:
// ${XDG_CONFIG_HOME:-$HOME/.config}/Quillmere/Kestrune.conf. A missing file
// gives the defaults and one message, and is written with them for the user
// to change; a file that cannot be read or understood gives the defaults and
// one message and is never written. The program changes one entry of a file
// it read whole or made itself, keeping every other byte, through the
// store's locked, atomic and durable replacement.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/ini_text.h"
#include "frontend/settings_schema.h"

namespace frontend {

// A real file holds a few hundred bytes; anything much larger is not ours.
inline constexpr std::size_t kLargestSettingsFile = 64 * 1024;

// Beside the high-score file, the environment's bytes kept as they are; empty
// when neither variable is usable.
std::filesystem::path userSettingsPath(const char* xdgConfigHome, const char* home);

class SettingsFile {
public:
    using Report = std::function<void(const std::string& message)>;

    // Reads the file at `path` (empty: there is no folder for it). Every
    // message goes to `report`, for the terminal; the ones about a problem
    // (not the news of a file written with the defaults) go to `notice` too,
    // in plain words, for a note on screen.
    SettingsFile(std::filesystem::path path, Report report, Report notice = {});

    // The entries read; none when the defaults are used.
    const IniText& ini() const { return ini_; }
    const std::filesystem::path& path() const { return path_; }

    // Says that an entry is bad and its default is used.
    void badEntry(std::string_view group, std::string_view name, const std::string& why) const;
    // Says that the file holds a group, or an entry in a known group, that
    // the program does not know. The first kNamedUnknowns are named; the
    // rest are counted, for sumUpUnknowns() to say how many there were.
    static constexpr std::size_t kNamedUnknowns = 5;
    void unknownGroup(std::string_view group) const;
    void unknownEntry(std::string_view group, std::string_view name) const;
    void sumUpUnknowns() const;

    // Sets `setting` to `value` in the file as it is now, read again under
    // the writers' lock, where the program may write: a file it read whole or
    // made. False, with one message, when the file is left as it was.
    bool write(const Setting& setting, std::string_view value) { return write(setting.group, setting.name, value); }
    // Any entry by its group and name; none for `value` takes the entry out.
    bool write(std::string_view group, std::string_view name, std::optional<std::string_view> value);
    template <typename T>
    bool write(const TypedSetting<T>& setting, T value) {
        return write(setting, valueText(value));
    }

private:
    void createWithDefaults();
    // Why the file cannot be read or understood, for the start-up message.
    std::optional<std::string> readWhole();
    // Why the entry could not be written; nothing when it was.
    std::optional<std::string> replaceEntry(std::string_view group, std::string_view name,
                                            std::optional<std::string_view> value);
    // One message, to the terminal and, when it says something plain, to the screen.
    void tell(const std::string& terminal, const std::string& plain) const;
    std::string fileName() const;
    // Whether one more unknown is still named; counted in `more` when not.
    bool namesUnknown(std::size_t& more) const;

    std::filesystem::path path_;
    Report report_;
    Report notice_;
    IniText ini_;
    bool mayWrite_ = false;
    // Reporting, not the file: a file of thousands of strange lines is
    // summed up in a line, not told line by line.
    mutable std::size_t namedUnknowns_ = 0;
    mutable std::size_t moreEntries_ = 0;
    mutable std::size_t moreGroups_ = 0;
};

}  // namespace frontend
