#include "store/reg_file_store.h"

#include <cstdlib>
#include <exception>

#include "store/durable_file.h"
#include "store/reading_rule.h"
#include "store/reg_file.h"

namespace store {

namespace {

// A section names a sub-key; the game's empty section is the key itself.
std::string keyPathFor(const std::string& section) {
    return section.empty() ? std::string(kKeyPath) : std::string(kKeyPath) + "\\" + section;
}

std::string quotedName(const char* text, const std::string& name) { return std::string(text) + " for '" + name + "'"; }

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
        auto locked = LockedFile::open(file_);
        if (!locked) return;
        // Only a file just created is written: an existing one, however
        // strange, is the user's and stays as it is until a score is stored.
        if (locked->isEmpty()) locked->replace(regfile::emptyKey(kKeyPath));
    } catch (const std::exception&) {
        // Opening the key reports nothing.
    }
}

int RegFileStore::ReadInteger(const std::string& section, const std::string& name, int def) {
    try {
        std::string text;
        switch (readFile(file_, text)) {
            case ReadStatus::CannotOpen: return def;  // no key: nothing stored
            case ReadStatus::CannotRead: errors_.report(quotedName("Failed to get data", name)); return def;
            case ReadStatus::Read: break;
        }
        const auto value = regfile::findValue(text, keyPathFor(section), name);
        if (!value || value->data.empty()) return def;
        if (value->type != regfile::kSz && value->type != regfile::kExpandSz) {
            errors_.report(quotedName("Invalid data type", name));
            return def;
        }
        return textToInteger(regfile::textOf(*value)).value_or(def);
    } catch (const std::exception&) {
        errors_.report(quotedName("Failed to get data", name));
        return def;
    }
}

void RegFileStore::WriteInteger(const std::string& section, const std::string& name, int value) {
    try {
        auto locked = LockedFile::open(file_);
        if (!locked) {
            errors_.report("Failed to create key " + section);
            return;
        }
        // Read again under the lock, so a value another copy wrote since our
        // start is kept.
        const auto text = locked->read();
        if (!text || !locked->replace(regfile::setString(*text, keyPathFor(section), name, std::to_string(value))))
            errors_.report(quotedName("Failed to set data", name));
    } catch (const std::exception&) {
        errors_.report(quotedName("Failed to set data", name));
    }
}

}  // namespace store
