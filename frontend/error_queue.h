// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error boxes' order, for a shell that shows them after the failing
// handler has returned: one box on screen at a time, never the same text
// twice on screen or waiting, and a recurring failure once per run (a
// missing sound file would otherwise be reported again at every miss).
#include <deque>
#include <optional>
#include <set>
#include <string>

#include "platform/error_sink.h"

namespace frontend {

class ErrorQueue {
public:
    // Whether the text joins the queue: the shell then asks for next() once
    // the handler has returned.
    bool add(const std::string& text, platform::Recurrence recurrence);
    // The next text to show, as the box shows it (platform::errorBoxText),
    // now on screen; none while a box is up or nothing waits.
    std::optional<std::string> next();
    // The box on screen was closed.
    void closed();
    bool showing() const { return showing_; }

private:
    std::deque<std::string> waiting_;
    std::set<std::string> toldOnce_;
    std::string onScreen_;
    bool showing_ = false;
};

}  // namespace frontend
