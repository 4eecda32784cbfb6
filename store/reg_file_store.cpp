// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/reg_file_store.h"

#include <cstdlib>
#include <exception>
#include <optional>
#include <variant>

#include "store/durable_file.h"
#include "store/reading_rule.h"
#include "store/reg_file.h"
#include "store/text_encoding.h"

namespace store {

namespace {

// A section names a sub-key; the game's empty section is the key itself.
std::string keyPathFor(const std::string& section) {
    return section.empty() ? std::string(kKeyPath) : std::string(kKeyPath) + "\\" + section;
}

std::string quotedName(const char* text, const std::string& name) { return std::string(text) + " for '" + name + "'"; }

bool isText(const regfile::Value& value) { return value.type == regfile::kSz || value.type == regfile::kExpandSz; }

// The number stored under `name` as a read would take it; nothing for a
// value that is absent, not text, or no number, which a write replaces.
std::optional<int> storedNumber(std::string_view text, std::string_view keyPath, const std::string& name) {
    const auto value = regfile::findValue(text, keyPath, name);
    if (!value || !isText(*value)) return std::nullopt;
    return textToInteger(regfile::textOf(*value));
}

}  // namespace

std::filesystem::path userStorePath(const char* xdgConfigHome, const char* home) {
    std::filesystem::path config;
    if (xdgConfigHome && std::filesystem::path(xdgConfigHome).is_absolute()) config = xdgConfigHome;
    else if (home && *home) config = std::filesystem::path(home) / ".config";
    else return {};
    return config / "Quillmere" / "Kestrune.reg";
}

RegFileStore::RegFileStore(platform::ErrorSink& errors)
    : RegFileStore(userStorePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")), errors) {}

RegFileStore::RegFileStore(std::filesystem::path file, platform::ErrorSink& errors)
    : file_(std::move(file)), errors_(errors) {}

void RegFileStore::openKey() {
    try {
        // A file already there is the user's and stays as it is until a
        // score is stored; it is not even locked, so that start-up never
        // waits for another copy's write.
        std::error_code error;
        if (std::filesystem::is_regular_file(file_, error) && std::filesystem::file_size(file_, error) > 0) return;
        auto opened = LockedFile::open(file_);
        auto* locked = std::get_if<LockedFile>(&opened);
        if (locked && locked->isEmpty()) locked->replace(regfile::emptyKey(kKeyPath));
    } catch (const std::exception&) {
        // Opening the key reports nothing.
    }
}

int RegFileStore::ReadInteger(const std::string& section, const std::string& name, int def) {
    try {
        std::string bytes;
        switch (readFile(file_, bytes)) {
            case ReadStatus::CannotOpen: return def;  // no key: nothing stored
            case ReadStatus::CannotRead: errors_.report(quotedName("Failed to get data", name)); return def;
            case ReadStatus::Read: break;
        }
        const auto value = regfile::findValue(decodeText(std::move(bytes)).text, keyPathFor(section), name);
        if (!value || value->data.empty()) return def;
        if (!isText(*value)) {
            errors_.report(quotedName("Invalid data type", name));
            return def;
        }
        return textToInteger(regfile::textOf(*value)).value_or(def);
    } catch (const std::exception&) {
        errors_.report(quotedName("Failed to get data", name));
        return def;
    }
}

int RegFileStore::WriteInteger(const std::string& section, const std::string& name, int value) {
    try {
        auto opened = LockedFile::open(file_);
        if (const auto* failure = std::get_if<LockedFile::Failure>(&opened)) {
            // A lock held past the wait leaves the key there but its data unset.
            errors_.report(*failure == LockedFile::Failure::Busy ? quotedName("Failed to set data", name)
                                                                 : "Failed to create key " + section);
            return value;
        }
        auto& locked = std::get<LockedFile>(opened);
        // Read again under the lock: another copy may have stored a value
        // since our start, this one or another.
        const auto bytes = locked.read();
        if (!bytes) {
            errors_.report(quotedName("Failed to set data", name));
            return value;
        }
        auto decoded = decodeText(*bytes);
        const auto keyPath = keyPathFor(section);
        if (const auto stored = storedNumber(decoded.text, keyPath, name); stored && *stored >= value) return *stored;
        decoded.text = regfile::setString(decoded.text, keyPath, name, std::to_string(value));
        if (!locked.replace(encodeText(decoded))) errors_.report(quotedName("Failed to set data", name));
        return value;
    } catch (const std::exception&) {
        errors_.report(quotedName("Failed to set data", name));
        return value;
    }
}

}  // namespace store
