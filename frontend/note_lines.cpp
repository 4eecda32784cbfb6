// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/note_lines.h"

namespace frontend {

// Queues note lines; said_ outlasts clear(), so a line stays known after its note goes.
bool NoteLines::add(const std::string& line, bool once) {
    // The insert runs first, so a line is remembered even when `once` is false.
    if (!said_.insert(line).second && once) return false;
    lines_.push_back(line);
    while (lines_.size() > kMostLines) lines_.pop_front();
    return true;
}

std::string NoteLines::text() const {
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) text += (i ? "\n" : "") + lines_[i];
    return text;
}

}  // namespace frontend
