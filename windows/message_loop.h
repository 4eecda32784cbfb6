// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's loop: the window messages and the session's alarm, waited
// for together, so that neither waits for the other.
#include <windows.h>

#include <functional>

#include "windows/waitable_alarm.h"

namespace windows {

// Told of each message just before and just after it is handled (the trace).
class MessageWatcher {
public:
    virtual void before(const MSG& message) = 0;
    virtual void after(const MSG& message) = 0;

protected:
    ~MessageWatcher() = default;
};

// Until WM_QUIT; its exit code.
int runMessageLoop(WaitableAlarm& alarm, const std::function<void()>& rang, MessageWatcher* watcher = nullptr);

}  // namespace windows
