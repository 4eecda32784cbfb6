// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the note every shell shows over the device window: short
// news (a setting that was refused, where a screenshot went) for someone who
// never sees the terminal. Each shell draws them and counts the seconds.
#include <deque>
#include <set>
#include <string>

namespace frontend {

class NoteLines {
public:
    // How long a note stays once it can be seen, unless clicked away.
    static constexpr int kShownForMs = 8000;
    // Lines beyond these push the oldest out.
    static constexpr std::size_t kMostLines = 8;

    // Adds `line`; false, and nothing added, where it was said already in
    // this run and is to be said `once`.
    bool add(const std::string& line, bool once = true);
    // The note went away: a new note holds only the new lines.
    void clear() { lines_.clear(); }
    bool empty() const { return lines_.empty(); }
    // The lines, one under the other.
    std::string text() const;

private:
    std::deque<std::string> lines_;
    std::set<std::string> said_;
};

}  // namespace frontend
