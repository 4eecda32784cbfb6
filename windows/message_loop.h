// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's loop: the window messages and the session's alarm, waited
// for together, so that neither waits for the other.
#include <functional>

#include "windows/waitable_alarm.h"

namespace windows {

// Until WM_QUIT; its exit code.
int runMessageLoop(WaitableAlarm& alarm, const std::function<void()>& rang);

}  // namespace windows
