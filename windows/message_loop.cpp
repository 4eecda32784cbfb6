// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/message_loop.h"

#include <windows.h>

namespace windows {

int runMessageLoop(WaitableAlarm& alarm, const std::function<void()>& rang, MessageWatcher* watcher) {
    HANDLE timer = alarm.handle();
    for (;;) {
        // Input already in the queue counts too, so that none waits for the next message.
        const DWORD woke = MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woke == WAIT_OBJECT_0) rang();
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
            if (watcher) watcher->before(message);
            TranslateMessage(&message);
            DispatchMessageW(&message);
            if (watcher) watcher->after(message);
        }
    }
}

}  // namespace windows
