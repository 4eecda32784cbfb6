// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bests in the registry moved to and from the store's file, the
// registry-export text every copy of the game reads: saved here, it is read
// in on Linux or in a browser, and theirs is read in here.
#include <optional>
#include <span>
#include <string>

#include "store/score_transfer.h"
#include "windows/store/registry_store.h"

namespace winstore {

// The file to save: every best of `names` the registry holds as a number.
std::string saveScores(RegistryStore& store, std::span<const char* const> names);

// Every best of `names` that the file holds offered to the registry, which
// keeps the higher; the refusal when it holds none. The device reads its
// bests again afterwards.
std::optional<store::transfer::Refused> readScoresIn(RegistryStore& store, std::string fileBytes,
                                                     std::span<const char* const> names);

}  // namespace winstore
