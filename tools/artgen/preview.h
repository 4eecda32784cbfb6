// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Composites of the written picture files, for looking at the artwork as the
// program will show it.
#include <filesystem>

namespace artgen {

void writePreviews(const std::filesystem::path& pictures, const std::filesystem::path& out);

}  // namespace artgen
