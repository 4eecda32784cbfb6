// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/score_transfer.h"

#include "store/reg_file.h"
#include "store/reg_text.h"
#include "store/score_store.h"
#include "store/text_encoding.h"

namespace store::transfer {

// Merges the bests of a saved file into the held text, or sets them to 0. Both start from
// fileToSave, so empty held text becomes a key that values can be added to.
std::string fileToSave(std::string_view heldText) {
    return heldText.empty() ? regfile::emptyKey(kKeyPath) : std::string(heldText);
}

std::variant<std::string, Refused> readIn(std::string_view heldText, std::string fileBytes,
                                           std::span<const char* const> names) {
    const std::string file = decodeText(std::move(fileBytes)).text;
    std::string text = fileToSave(heldText);
    bool found = false;
    for (const char* name : names) {
        const auto number = regtext::storedNumber(file, "", name);
        // A number outside the range is skipped as if absent: 1000 neither raises a best nor
        // counts as found.
        if (!number || *number < kLowestBest || *number > kHighestBest) continue;
        // Set before the offer, so a file whose bests are all lower is still accepted, with the
        // text unchanged.
        found = true;
        if (auto offer = regtext::offerBest(text, "", name, *number); offer.text) text = std::move(*offer.text);
    }
    if (!found) return Refused{kNoBests};
    return text;
}

std::string resetBests(std::string_view heldText, std::span<const char* const> names) {
    std::string text = fileToSave(heldText);
    for (const char* name : names) text = regtext::setNumber(text, "", name, 0);
    return text;
}

}  // namespace store::transfer
