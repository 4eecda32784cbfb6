// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where platform failures go (a sound file that cannot be opened, a bad store
// value, a failed write). The program's sink shows the error box after the
// failing handler has returned; the tests' sink records the texts.
#include <string>

namespace platform {

inline constexpr const char* kApplicationTitle = "Kestrune (Vorlanth) Simulator";

// How often the user hears of one text. A sound channel that failed fails
// again at every beep or miss of the run, and saying so each time would bury
// the game under boxes; any other failure is news each time it happens (a
// second failed score write is a second score lost).
enum class Recurrence { EachTime, OncePerRun };

class ErrorSink {
public:
    virtual ~ErrorSink() = default;
    void report(const std::string& text) { deliver(text, Recurrence::EachTime); }
    // A failure that comes back at every use of what failed.
    void reportRecurring(const std::string& text) { deliver(text, Recurrence::OncePerRun); }

private:
    virtual void deliver(const std::string& text, Recurrence recurrence) = 0;
};

// The text as the error box shows it: a full stop is added when the last
// character sorts after "." (so "'" and "." itself get none).
std::string errorBoxText(const std::string& text);

}  // namespace platform
