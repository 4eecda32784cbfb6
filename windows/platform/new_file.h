// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file made anew in a folder under the first free name, written whole or
// not at all, as the screenshots are on Linux: made only where no file (nor
// link) has the name, and a failure says why as Windows does.
#include <filesystem>
#include <string>
#include <string_view>

namespace winplatform {

struct NewFile {
    std::filesystem::path path;  // where it went; empty when nothing was written
    std::string error;           // why not, in UTF-8
};

// Writes `bytes` to `folder`\`stem``extension`, or, where that name is
// taken, to `stem (2)``extension` and on. Nothing is left behind when a
// write fails.
NewFile writeNewFile(const std::filesystem::path& folder, const std::string& stem, const std::string& extension,
                     std::string_view bytes);

}  // namespace winplatform
