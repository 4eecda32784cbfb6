// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Side files, the manual and links, handed to the Windows shell with the verb
// "open": the file by its full path and no parameters, so nothing ever goes
// through a command line.
#include <functional>
#include <string>

namespace winplatform {

// What the shell is asked: open `file` (a path or a link) in `directory`
// (none for a link); false when it could not.
using ShellOpen = std::function<bool(const std::wstring& file, const std::wstring& directory)>;
// ShellExecuteW itself.
ShellOpen shellExecute();

// A side file named as the game names it (".\readme.txt", ".\Manual.EXE"),
// found in the current directory. A missing one opens nothing and reports
// nothing: the program never depends on them. False when nothing opened.
bool openSideFile(const std::string& gamePath, const ShellOpen& open = shellExecute());

// A link of the splash window (a web address, a mail link).
bool openLink(const std::string& link, const ShellOpen& open = shellExecute());

}  // namespace winplatform
