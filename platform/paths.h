// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths are written as the game names them (".\SOUND\BEEP2.WAV") and mapped
// here to this system's form, relative to the current directory.
#include <string>

namespace platform {

// ".\SOUND\BEEP2.WAV" -> "./SOUND/BEEP2.WAV". Only the separators change.
std::string hostPath(const std::string& gamePath);

}  // namespace platform
