// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/page_collaborators.h"

#include <algorithm>

#include "store/reg_text.h"
#include "store/score_transfer.h"

namespace web {

// Carries the device's scores and failures to the page and keeps no score itself. A read parses
// the text the page holds at that moment; a best is handed over and then read back.
std::string withBest(const std::string& text, const std::string& name, int value) {
    std::string held = store::transfer::fileToSave(text);
    auto offer = store::regtext::offerBest(held, "", name, value);
    return offer.text ? std::move(*offer.text) : held;
}

void PageErrors::deliver(const std::string& text, platform::Recurrence recurrence) {
    if (recurrence == platform::Recurrence::OncePerRun) {
        // Texts are compared whole, so two different once-per-run messages each show once.
        if (std::find(shownOnce_.begin(), shownOnce_.end(), text) != shownOnce_.end()) return;
        shownOnce_.push_back(text);
    }
    page_.showError(platform::errorBoxText(text));
}

int PageStore::ReadInteger(const std::string& section, const std::string& name, int def) {
    return store::regtext::readInteger(page_.scores(), section, name, def, errors_);
}

int PageStore::WriteInteger(const std::string& section, const std::string& name, int value) {
    page_.keepBest(name, value);
    // With 900 held and 700 offered, a page that never lowers a best makes this 900; the offered
    // value stands in when no number is found.
    return store::regtext::storedNumber(page_.scores(), section, name).value_or(value);
}

bool PageStore::resetBests(std::span<const char* const>) {
    page_.resetBests();
    return true;
}

}  // namespace web
