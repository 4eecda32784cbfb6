// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/reg_file_store.h"

#include <cstdlib>
#include <exception>
#include <variant>

#include "store/durable_file.h"
#include "store/reg_file.h"
#include "store/reg_text.h"
#include "store/score_transfer.h"
#include "store/store_errors.h"
#include "store/text_encoding.h"

namespace store {

// Keeps the best scores in one per-user file and turns failures into error reports. A read takes
// the file's bytes without a lock, decodes them to 8-bit text and lets regtext find the number.
// Both kinds of write pass a change function to rewrite, which locks the file, reads it afresh,
// applies the change and replaces the whole file. The XDG directory is used only when absolute, so
// a relative one falls through to HOME, and with neither the path is empty.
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
        // The error_code overloads keep a missing file or directory from throwing; such a file
        // just falls through to be created below.
        if (std::filesystem::is_regular_file(file_, error) && std::filesystem::file_size(file_, error) > 0) return;
        auto opened = LockedFile::open(file_);
        auto* locked = std::get_if<LockedFile>(&opened);
        // Emptiness is asked again under the lock, since another copy may have filled the file
        // after the first check.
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
            case ReadStatus::CannotRead: errors_.report(errors::failedToGetData(name)); return def;
            case ReadStatus::Read: break;
        }
        // A value of the wrong type is reported inside this call, so the result goes back as it
        // is.
        return regtext::readInteger(decodeText(std::move(bytes)).text, section, name, def, errors_);
    } catch (const std::exception&) {
        errors_.report(errors::failedToGetData(name));
        return def;
    }
}

int RegFileStore::WriteInteger(const std::string& section, const std::string& name, int value) {
    // Stands as the answer when the change never runs, as when the lock is not got. With 80 stored
    // and 50 offered, the change sets 80 and gives no text, so nothing is written and 80 is
    // returned.
    int best = value;
    rewrite(section, name, [&](const std::string& text) {
        auto offer = regtext::offerBest(text, section, name, value);
        best = offer.best;
        return std::move(offer.text);
    });
    return best;
}

bool RegFileStore::resetBests(std::span<const char* const> names) {
    // Must come first: front() below is undefined on an empty span.
    if (names.empty()) return true;
    return rewrite("", names.front(), [&](const std::string& text) { return transfer::resetBests(text, names); });
}

bool RegFileStore::rewrite(const std::string& section, const std::string& name, const Change& change) {
    try {
        auto opened = LockedFile::open(file_);
        if (const auto* failure = std::get_if<LockedFile::Failure>(&opened)) {
            // A lock held past the wait leaves the key there but its data unset.
            errors_.report(*failure == LockedFile::Failure::Busy ? errors::failedToSetData(name)
                                                                 : errors::failedToCreateKey(section));
            return false;
        }
        auto& locked = std::get<LockedFile>(opened);
        // Read only once the lock is held, so that the change works on what the last writer left.
        const auto bytes = locked.read();
        if (!bytes) {
            errors_.report(errors::failedToSetData(name));
            return false;
        }
        auto decoded = decodeText(*bytes);
        auto changed = change(decoded.text);
        if (!changed) return true;
        // Only the text is swapped; the encoding and odd byte found at decoding stay in `decoded`
        // for encodeText to write back.
        decoded.text = std::move(*changed);
        if (locked.replace(encodeText(decoded))) return true;
        errors_.report(errors::failedToSetData(name));
        return false;
    } catch (const std::exception&) {
        errors_.report(errors::failedToSetData(name));
        return false;
    }
}

}  // namespace store
