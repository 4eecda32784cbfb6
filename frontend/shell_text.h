// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The how-to texts (the readme, the manual) are written once for every
// shell. A line "[desktop]", "[linux]", "[windows]" or "[browser]" opens a
// part that only those shells' copies keep, and a line "[end]" closes it;
// every other line is every shell's. A "[desktop]" part is both desktop
// programs' (the Linux and the Windows one); "[linux]" and "[windows]" hold
// what differs between them, such as where their files are.
#include <string>
#include <string_view>

namespace frontend {

// Desktop is the Linux desktop program, Windows the Win32 one.
enum class Shell { Desktop, Browser, Windows };

// The text as `shell` tells it. Throws std::invalid_argument on a part that
// is opened inside another or never closed, or an "[end]" that closes none.
std::string forShell(std::string_view text, Shell shell);

}  // namespace frontend
