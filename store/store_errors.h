// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The store's error texts, whatever holds the values: the name of the value
// or section they concern put in place.
#include <string>

namespace store::errors {

inline std::string failedToGetData(const std::string& name) { return "Failed to get data for '" + name + "'"; }
inline std::string failedToSetData(const std::string& name) { return "Failed to set data for '" + name + "'"; }
inline std::string invalidDataType(const std::string& name) { return "Invalid data type for '" + name + "'"; }
// The game's empty section leaves the text ending in a blank.
inline std::string failedToCreateKey(const std::string& section) { return "Failed to create key " + section; }

}  // namespace store::errors
