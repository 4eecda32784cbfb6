// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The how-to texts (the readme, the manual) are written once for every
// shell. A line "[desktop]" or "[browser]" opens a part that only that
// shell's copy keeps, and a line "[end]" closes it; every other line is
// every shell's.
#include <string>
#include <string_view>

namespace frontend {

enum class Shell { Desktop, Browser };

// The text as `shell` tells it. Throws std::invalid_argument on a part that
// is opened inside another or never closed, or an "[end]" that closes none.
std::string forShell(std::string_view text, Shell shell);

}  // namespace frontend
