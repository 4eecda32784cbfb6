// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/error_queue.h"

#include <algorithm>

namespace frontend {

// Hands failure texts out one at a time: next() puts the oldest on screen, and closed() must
// follow before it gives another.
bool ErrorQueue::add(const std::string& text, platform::Recurrence recurrence) {
    // Remembered for the whole run, even when a check below drops the text.
    if (recurrence == platform::Recurrence::OncePerRun && !toldOnce_.insert(text).second) return false;
    if (showing_ && text == onScreen_) return false;
    if (std::find(waiting_.begin(), waiting_.end(), text) != waiting_.end()) return false;
    waiting_.push_back(text);
    return true;
}

std::optional<std::string> ErrorQueue::next() {
    if (showing_ || waiting_.empty()) return std::nullopt;
    onScreen_ = waiting_.front();
    waiting_.pop_front();
    showing_ = true;
    return platform::errorBoxText(onScreen_);
}

void ErrorQueue::closed() {
    showing_ = false;
    onScreen_.clear();
}

}  // namespace frontend
