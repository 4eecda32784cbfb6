// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/manual_forward.h"

#include <windows.h>

namespace winplatform {

ManualOpened openOrBringManualForward(const ShellOpen& open) {
    if (HWND manual = FindWindowW(kManualWindowClass, nullptr)) {
        if (IsIconic(manual)) ShowWindow(manual, SW_RESTORE);
        // The program in front (the one whose key was pressed) may hand the front on.
        SetForegroundWindow(manual);
        return ManualOpened::BroughtForward;
    }
    return openSideFile(".\\Manual.EXE", open) ? ManualOpened::Started : ManualOpened::None;
}

}  // namespace winplatform
