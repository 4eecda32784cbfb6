// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's own description of a multimedia control interface error code,
// the text its users have always been shown for a sound that cannot be opened.
#include <string>

namespace windows {

// UTF-8; empty when the system has no description for the code.
std::string mciErrorText(unsigned code);

}  // namespace windows
