// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/shell_open.h"

#include <windows.h>
// Declared in terms of windows.h.
#include <shellapi.h>

#include <filesystem>

#include "windows/platform/wide_text.h"

namespace winplatform {

// Passes files and links to an opener, ShellExecuteW by default, and returns its success.
// openSideFile() first makes a full path and checks that the file exists; openLink() passes its
// text on with no directory.
ShellOpen shellExecute() {
    return [](const std::wstring& file, const std::wstring& directory) {
        const auto done = ShellExecuteW(nullptr, L"open", file.c_str(), nullptr,
                                        directory.empty() ? nullptr : directory.c_str(), SW_SHOWNORMAL);
        // Above 32 is success, as the shell has always said.
        return reinterpret_cast<INT_PTR>(done) > 32;
    };
}

bool openSideFile(const std::string& gamePath, const ShellOpen& open) {
    std::error_code error;
    const auto here = std::filesystem::current_path(error);
    if (error) return false;
    // In C:\Games, ".\readme.txt" becomes C:\Games\readme.txt. An absolute gamePath would replace
    // the current directory.
    const auto file = (here / widen(gamePath)).lexically_normal();
    if (!std::filesystem::is_regular_file(file, error)) return false;
    return open(file.wstring(), here.wstring());
}

bool openLink(const std::string& link, const ShellOpen& open) { return open(widen(link), {}); }

}  // namespace winplatform
