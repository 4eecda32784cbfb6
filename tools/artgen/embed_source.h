// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a C++ source that holds the bytes of the given files, for the
// kestrune_pictures library (assets/pictures.h).
#include <filesystem>
#include <vector>

namespace artgen {

// Leaves the source untouched when its text would not change, so a rerun of
// the generator does not force the program to recompile.
void writeEmbeddedSource(const std::filesystem::path& source, const std::vector<std::filesystem::path>& files);

}  // namespace artgen
