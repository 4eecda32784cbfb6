// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/state_marks.h"

#include <algorithm>
#include <cctype>

namespace frontend {

// Turns the device's state into the marks to show, testing the pause while away first, so that its
// longer words win when both pauses hold.
StateMarks stateMarks(const device::DeviceWindow& device, const InputBindings& bindings) {
    StateMarks marks;
    marks.muted = device.muted();
    if (device.pausedWhileAway()) {
        const auto keys = bindings.names("Pause", InputSource::Key);
        std::string key = keys.empty() ? std::string() : keys.front();
        // toupper is defined for unsigned char values and EOF only, so each byte is taken as
        // unsigned.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
        marks.paused = std::string(kPausedWords) + (key.empty() ? "  \u00b7  CLICK TO RESUME" : "  \u00b7  " + key + " OR CLICK TO RESUME");
    } else if (device.gamePaused()) {
        marks.paused = kPausedWords;
    }
    return marks;
}

}  // namespace frontend
