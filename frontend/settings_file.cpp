// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/settings_file.h"

#include <system_error>
#include <variant>

#include "store/durable_file.h"
#include "store/reg_file_store.h"

namespace frontend {
namespace {

// Why a file that opened cannot be read whole.
std::string unreadable(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) > kLargestSettingsFile &&
        !error)
        return path.string() + " is larger than " + std::to_string(kLargestSettingsFile / 1024) + " KB";
    return path.string() + " cannot be read";
}

std::optional<std::string> notUnderstood(const std::filesystem::path& path, const IniText& ini) {
    switch (ini.status()) {
        case IniText::Status::Read: return std::nullopt;
        case IniText::Status::NotText: return path.string() + " is not a text file (binary, UTF-16 or UTF-32)";
        case IniText::Status::Damaged: return path.string() + " is damaged";
    }
    return std::nullopt;
}

// Its owner made it read-only: so it stays, though the folder would let us replace it.
bool isReadOnly(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return std::filesystem::exists(status) &&
           (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

}  // namespace

std::filesystem::path userSettingsPath(const char* xdgConfigHome, const char* home) {
    const auto scores = store::userStorePath(xdgConfigHome, home);
    return scores.empty() ? scores : scores.parent_path() / "Kestrune.conf";
}

SettingsFile::SettingsFile(std::filesystem::path path, Report report, Report notice)
    : path_(std::move(path)), report_(std::move(report)), notice_(std::move(notice)) {
    if (path_.empty()) {
        tell("settings: no folder for the settings file (HOME unset): the defaults are used",
             "no folder for the settings file (HOME unset): the defaults are used and nothing is kept");
        return;
    }
    std::error_code error;
    if (std::filesystem::status(path_, error).type() == std::filesystem::file_type::not_found) {
        createWithDefaults();
        return;
    }
    if (const auto why = readWhole()) {
        const std::string text = *why + ": the defaults are used, and the file is left as it is";
        tell("settings: " + text, text);
        return;
    }
    mayWrite_ = true;
}

std::optional<std::string> SettingsFile::readWhole() {
    // Regular files only, opened without waiting and read up to the cap: a
    // FIFO or a device under the file's name is refused at once.
    std::string bytes;
    if (store::readFile(path_, bytes, kLargestSettingsFile) != store::ReadStatus::Read) return unreadable(path_);
    IniText ini(std::move(bytes));
    if (auto why = notUnderstood(path_, ini)) return why;
    ini_ = std::move(ini);
    return std::nullopt;
}

void SettingsFile::createWithDefaults() {
    auto opened = store::LockedFile::open(path_);
    bool written = false;
    if (auto* locked = std::get_if<store::LockedFile>(&opened))
        // Another copy of the program may have made it meanwhile.
        written = !locked->isEmpty() || locked->replace(defaultSettingsText());
    const std::string text = path_.string() + " not found: the defaults are used, and " +
                             (written ? "written there" : "cannot be written there");
    // A first start is no problem worth a note; a file that cannot be made is.
    tell("settings: " + text, written ? "" : text);
    mayWrite_ = true;
}

std::string SettingsFile::fileName() const { return path_.filename().string(); }

void SettingsFile::tell(const std::string& terminal, const std::string& plain) const {
    report_(terminal);
    if (notice_ && !plain.empty()) notice_(plain);
}

bool SettingsFile::namesUnknown(std::size_t& more) const {
    if (namedUnknowns_ < kNamedUnknowns) {
        ++namedUnknowns_;
        return true;
    }
    ++more;
    return false;
}

void SettingsFile::badEntry(std::string_view group, std::string_view name, const std::string& why) const {
    // An entry of a binding group that names no device key: the terminal says it as the note does.
    if (!isKnownEntry(group, name)) return unknownEntry(group, name);
    const std::string entry(name);
    const std::string where = entry + " in [" + std::string(group) + "]";
    // The bindings' reasons start with the device key's name, which the note has said already.
    const std::string reason = why.starts_with(entry + ": ") ? why.substr(entry.size() + 2) : why;
    tell("settings: " + path_.string() + ": " + std::string(group) + "/" + entry + ": " + why + ": its default is used",
         fileName() + ": " + where + " is not used (" + reason + "): its default stays");
}

void SettingsFile::unknownGroup(std::string_view group) const {
    if (!namesUnknown(moreGroups_)) return;
    const std::string text = "unknown group [" + std::string(group) + "]";
    tell("settings: " + path_.string() + ": " + text, fileName() + ": " + text);
}

void SettingsFile::unknownEntry(std::string_view group, std::string_view name) const {
    if (!namesUnknown(moreEntries_)) return;
    const std::string text = "unknown entry " + std::string(name) +
                             (group.empty() ? " before any group" : " in [" + std::string(group) + "]");
    tell("settings: " + path_.string() + ": " + text, fileName() + ": " + text);
}

void SettingsFile::sumUpUnknowns() const {
    const auto counted = [](std::size_t n, const char* what) {
        return n == 0 ? std::string() : std::to_string(n) + " more unknown " + what;
    };
    const std::string entries = counted(moreEntries_, "entries"), groups = counted(moreGroups_, "groups");
    if (entries.empty() && groups.empty()) return;
    const std::string text = "and " + entries + (entries.empty() || groups.empty() ? "" : " and ") + groups;
    tell("settings: " + path_.string() + ": " + text, fileName() + ": " + text);
    moreEntries_ = moreGroups_ = 0;
}

bool SettingsFile::write(std::string_view group, std::string_view name, std::optional<std::string_view> value) {
    if (!mayWrite_) return false;
    const auto why = replaceEntry(group, name, value);
    if (why)
        tell("settings: " + std::string(group) + "/" + std::string(name) + " is not kept: " + *why,
             std::string(name) + " in [" + std::string(group) + "] is not kept: " + *why);
    return !why;
}

std::optional<std::string> SettingsFile::replaceEntry(std::string_view group, std::string_view name,
                                                      std::optional<std::string_view> value) {
    if (isReadOnly(path_)) return path_.string() + " is read-only";
    auto opened = store::LockedFile::open(path_);
    if (const auto* failure = std::get_if<store::LockedFile::Failure>(&opened))
        return *failure == store::LockedFile::Failure::Busy ? path_.string() + " is kept locked by another program"
                                                             : "cannot write " + path_.string();
    auto& locked = std::get<store::LockedFile>(opened);
    // Read again under the lock: another copy of the program, or the user,
    // may have changed it since the start.
    const auto text = locked.read(kLargestSettingsFile);
    if (!text) return unreadable(path_);
    // Emptied or removed meanwhile: made anew, whole.
    const IniText now(text->empty() ? defaultSettingsText() : *text);
    if (auto why = notUnderstood(path_, now)) return why;
    const std::string edited = value ? now.withEntry(group, name, *value) : now.withoutEntry(group, name);
    if (edited == *text) return std::nullopt;
    if (edited.size() > kLargestSettingsFile) return path_.string() + " would grow too large";
    // Fails on a full disk with the old file whole.
    if (!locked.replace(edited)) return "cannot write " + path_.string();
    return std::nullopt;
}

}  // namespace frontend
