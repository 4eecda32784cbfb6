// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/page_collaborators.h"

#include <algorithm>

#include "platform/paths.h"
#include "store/reg_text.h"
#include "store/score_transfer.h"

namespace web {

namespace {

// The site's files lie as the runtime folder's do, relative to the page.
std::string relativeToPage(const std::string& hostPath) {
    return hostPath.starts_with("./") ? hostPath.substr(2) : hostPath;
}

}  // namespace

std::string sitePath(const std::string& gamePath) { return relativeToPage(platform::hostPath(gamePath)); }

std::optional<std::string> PageAudio::open(int slot, const std::string& hostPath) {
    return page_.openSound(slot, relativeToPage(hostPath));
}

void PageErrors::deliver(const std::string& text, platform::Recurrence recurrence) {
    if (recurrence == platform::Recurrence::OncePerRun) {
        if (std::find(shownOnce_.begin(), shownOnce_.end(), text) != shownOnce_.end()) return;
        shownOnce_.push_back(text);
    }
    page_.showError(platform::errorBoxText(text));
}

int PageStore::ReadInteger(const std::string& section, const std::string& name, int def) {
    return store::regtext::readInteger(text_, section, name, def, errors_);
}

int PageStore::WriteInteger(const std::string& section, const std::string& name, int value) {
    auto offer = store::regtext::offerBest(text_, section, name, value);
    if (!offer.text) return offer.best;
    text_ = std::move(*offer.text);
    page_.keepBest(name, value);
    return value;
}

bool PageStore::resetBests(std::span<const char* const> names) {
    text_ = store::transfer::resetBests(text_, names);
    page_.resetBests();
    return true;
}

}  // namespace web
