// SPDX-License-Identifier: GPL-3.0-or-later
// Manual.exe: the manual's page in a window of its own, started by
// Kestrune.exe's menu from the same folder, or on its own.
#include <windows.h>

#include "manual/win32/manual_form.h"
#include "windows/embedded_pictures.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int status = 1;
    {
        windows::EmbeddedPictures strips(instance);
        manualpages::ManualForm form(instance, strips);
        if (form.create(show)) {
            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            status = static_cast<int>(message.wParam);
        }
    }
    CoUninitialize();
    return status;
}
