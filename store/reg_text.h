// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The store's rules on the registry-export text itself, whatever holds it (a
// file here, a browser's storage there): what a read of a value finds, and
// what a best offered to it leaves. The holders only add their reading,
// locking and writing.
#include <optional>
#include <string>
#include <string_view>

#include "platform/error_sink.h"
#include "store/reg_file.h"

namespace store::regtext {

// The key that holds a section's values; the game's empty section is the key itself.
std::string keyPathFor(const std::string& section);

// The number stored under `name`, or `def` when the value is absent, empty
// or no number; a value that is not text is reported as the store reports it.
int readInteger(std::string_view text, const std::string& section, const std::string& name, int def,
                platform::ErrorSink& errors);

// The number a read takes from the value: nothing when it is absent, not
// text or no number.
std::optional<int> storedNumber(std::string_view text, const std::string& section, const std::string& name);

// The same two rules on a value however it was fetched (the registry itself).
int readValue(const std::optional<regfile::Value>& value, const std::string& name, int def,
              platform::ErrorSink& errors);
std::optional<int> numberOf(const std::optional<regfile::Value>& value);

// A best offered: the number the text holds under `name` afterwards, and the
// new text when it changed. A stored number as high or higher stays; absent,
// unreadable or lower, it is replaced.
struct Offer {
    int best = 0;
    std::optional<std::string> text;
};
Offer offerBest(std::string_view text, const std::string& section, const std::string& name, int value);

// The text with `name` holding `value` in the store's text form, whatever it held.
std::string setNumber(std::string_view text, const std::string& section, const std::string& name, int value);

}  // namespace store::regtext
