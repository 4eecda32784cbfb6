// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/store/score_files.h"

#include <variant>

#include "store/reg_text.h"

namespace winstore {

// Carries the bests between the registry store and the text of the shared file. Saving starts from
// an empty file's text and adds each name that storedNumber yields a number for, so absent or
// unreadable values are left out. Reading in has the bytes checked first and returns a refusal
// before the registry is touched.
std::string saveScores(RegistryStore& store, std::span<const char* const> names) {
    std::string text = store::transfer::fileToSave("");
    for (const char* name : names) {
        if (const auto number = store.storedNumber(name)) text = store::regtext::setNumber(text, "", name, *number);
    }
    return text;
}

std::optional<store::transfer::Refused> readScoresIn(RegistryStore& store, std::string fileBytes,
                                                     std::span<const char* const> names) {
    auto read = store::transfer::readIn("", std::move(fileBytes), names);
    if (auto* refused = std::get_if<store::transfer::Refused>(&read)) return std::move(*refused);
    const std::string& offered = std::get<std::string>(read);
    for (const char* name : names) {
        // Names the file lacks are skipped. WriteInteger's result is not looked at, so nullopt
        // means the file was accepted, not that each value was written.
        if (const auto number = store::regtext::storedNumber(offered, "", name)) store.WriteInteger("", name, *number);
    }
    return std::nullopt;
}

}  // namespace winstore
