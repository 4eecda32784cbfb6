// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu's "Open 'Manual.exe'": a manual already open comes forward
// instead of a second one starting.
#include "windows/platform/shell_open.h"

namespace winplatform {

// The window class of Manual.exe's window, by which it is found.
inline constexpr const wchar_t* kManualWindowClass = L"KestruneManual";

enum class ManualOpened { BroughtForward, Started, None };

// An open manual's window is shown again if minimised and brought to the
// front; without one, ".\Manual.EXE" in the current directory is opened as
// openSideFile() opens it (a missing one opens nothing and reports nothing).
ManualOpened openOrBringManualForward(const ShellOpen& open = shellExecute());

}  // namespace winplatform
