// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven sounds, synthesised as a piezo buzzer of a handheld would play them.
#include <string>
#include <vector>

#include "tools/artgen/wav_file.h"

namespace artgen {

struct NamedSound {
    std::string fileName;  // upper case, as the program opens it
    Sound sound;
};

std::vector<NamedSound> makeSounds();

}  // namespace artgen
