// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/program_starter.h"

#include <shellapi.h>

#include "windows/platform/wide_text.h"

namespace windows {

using winplatform::widen;

namespace {

// Keeps a process handle for each game path it has started, and uses it on the next request to
// tell a running copy from one that has ended. A running copy has its main window looked up by
// process id and raised; an ended one has its handle closed and its entry dropped before a new
// start. The handles belong to the map and are closed with it.
struct Search {
    DWORD process;
    HWND found;
};

// The process's first shown window that has no owner: its main window.
BOOL CALLBACK mainWindowOf(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<Search*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search.process || !IsWindowVisible(window) || GetWindow(window, GW_OWNER)) return TRUE;
    search.found = window;
    return FALSE;
}

// False only when the process has ended, which tells open() to start a new one. The open handle
// also keeps the process id from being reused, so the window search cannot match a stranger.
bool bringForward(HANDLE process) {
    if (WaitForSingleObject(process, 0) != WAIT_TIMEOUT) return false;
    Search search{GetProcessId(process), nullptr};
    EnumWindows(mainWindowOf, reinterpret_cast<LPARAM>(&search));
    // Still starting, with no window yet: it comes up in front by itself.
    if (!search.found) return true;
    if (IsIconic(search.found)) ShowWindow(search.found, SW_RESTORE);
    SetForegroundWindow(search.found);
    return true;
}

}  // namespace

ProgramStarter::~ProgramStarter() {
    for (auto& [path, process] : running_) CloseHandle(process);
}

void ProgramStarter::open(const std::string& gamePath) {
    const auto was = running_.find(gamePath);
    if (was != running_.end()) {
        if (bringForward(was->second)) return;
        CloseHandle(was->second);
        running_.erase(was);
    }
    const std::wstring file = widen(gamePath);
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
    SHELLEXECUTEINFOW run{};
    run.cbSize = sizeof(run);
    // Without this flag the shell hands back no process handle, and there would be nothing to
    // remember the copy by.
    run.fMask = SEE_MASK_NOCLOSEPROCESS;
    run.lpVerb = L"open";
    run.lpFile = file.c_str();
    run.nShow = SW_SHOWNORMAL;
    // The shell can succeed without a process handle; nothing is then recorded, and the next
    // request starts afresh.
    if (ShellExecuteExW(&run) && run.hProcess) running_.emplace(gamePath, run.hProcess);
}

}  // namespace windows
