// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bests moved between copies of the game by the store's own file: one copy
// saves its registry-export text, another reads it in. Reading one in only
// ever raises a best, as a game over does; the player's reset is the one
// deliberate way to lower them.
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace store::transfer {

inline constexpr const char* kNoBests = "This file holds no Kestrune high scores: nothing was changed";

// The bests a device can hold: what its three digits show. A file's best
// outside them is taken for no number, since no game could ever beat it.
inline constexpr int kLowestBest = 0;
inline constexpr int kHighestBest = 999;

// The file to save: the text held, or an empty key's when nothing is held yet.
std::string fileToSave(std::string_view heldText);

// The held text with every best of `names` that the file holds offered to
// it; kNoBests when the file holds none of them as a number, whatever else
// it holds (another program's file, a damaged one) or holds them only
// outside kLowestBest..kHighestBest.
struct Refused {
    std::string why;
};
std::variant<std::string, Refused> readIn(std::string_view heldText, std::string fileBytes,
                                           std::span<const char* const> names);

// The held text with every best of `names` set to 0, the rest kept as it is.
std::string resetBests(std::string_view heldText, std::span<const char* const> names);

}  // namespace store::transfer
