// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/reg_text.h"

#include "store/reading_rule.h"
#include "store/reg_file.h"
#include "store/score_store.h"
#include "store/store_errors.h"

namespace store::regtext {

namespace {

// Applies the store's rules for numbers to registry-export text, without touching a file. Lookups
// build the key path, let regfile find the value and then judge it: only the two text types can
// give a number. readValue falls back to a default and reports a wrong type, while numberOf stays
// silent. offerBest judges through the silent path and calls setNumber only when the offer wins.
bool isText(const regfile::Value& value) { return value.type == regfile::kSz || value.type == regfile::kExpandSz; }

}  // namespace

std::string keyPathFor(const std::string& section) {
    return section.empty() ? std::string(kKeyPath) : std::string(kKeyPath) + "\\" + section;
}

int readInteger(std::string_view text, const std::string& section, const std::string& name, int def,
                platform::ErrorSink& errors) {
    return readValue(regfile::findValue(text, keyPathFor(section), name), name, def, errors);
}

std::optional<int> storedNumber(std::string_view text, const std::string& section, const std::string& name) {
    return numberOf(regfile::findValue(text, keyPathFor(section), name));
}

int readValue(const std::optional<regfile::Value>& value, const std::string& name, int def,
              platform::ErrorSink& errors) {
    // Emptiness is tested before the type, so an empty binary value gives `def` without a report.
    if (!value || value->data.empty()) return def;
    if (!isText(*value)) {
        errors.report(store::errors::invalidDataType(name));
        return def;
    }
    return textToInteger(regfile::textOf(*value)).value_or(def);
}

std::optional<int> numberOf(const std::optional<regfile::Value>& value) {
    if (!value || !isText(*value)) return std::nullopt;
    return textToInteger(regfile::textOf(*value));
}

Offer offerBest(std::string_view text, const std::string& section, const std::string& name, int value) {
    // What a write replaces is whatever a read would not take as a number.
    if (const auto stored = storedNumber(text, section, name); stored && *stored >= value) return {*stored, {}};
    // Reached with no stored number or a lower one: 90 stored and 120 offered gives new text,
    // while 120 against 120 has already returned without any.
    return {value, setNumber(text, section, name, value)};
}

std::string setNumber(std::string_view text, const std::string& section, const std::string& name, int value) {
    return regfile::setString(text, keyPathFor(section), name, std::to_string(value));
}

}  // namespace store::regtext
