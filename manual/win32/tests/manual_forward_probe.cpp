// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "windows/platform/manual_forward.h"

// Calls openOrBringManualForward once and hands its result back as the exit code.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    return static_cast<int>(winplatform::openOrBringManualForward());
}
