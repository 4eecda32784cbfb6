// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/store/writers_lock.h"

#include "windows/platform/wide_text.h"

namespace winstore {

namespace {

// A kernel object's name may hold no backslash beyond its namespace's.
std::wstring mutexName(const std::string& keyPath) {
    std::wstring name = L"Local\\Quillmere.Kestrune.Scores:" + winplatform::widen(keyPath);
    // Starts after the six characters of "Local\", whose backslash must stay; a key path
    // "Software\A" becomes "Software/A".
    for (auto it = name.begin() + 6; it != name.end(); ++it) {
        if (*it == L'\\') *it = L'/';
    }
    return name;
}

}  // namespace

// FALSE creates the mutex without owning it; an existing one of that name is opened instead.
WritersLock::WritersLock(const std::string& keyPath) : mutex_(CreateMutexW(nullptr, FALSE, mutexName(keyPath).c_str())) {}

WritersLock::~WritersLock() {
    if (mutex_) CloseHandle(mutex_);
}

WritersLock::Held::~Held() {
    if (mutex_) ReleaseMutex(mutex_);
}

WritersLock::Held WritersLock::take() const {
    if (!mutex_) return Held(nullptr);
    const DWORD waited = WaitForSingleObject(mutex_, static_cast<DWORD>(kWait.count()));
    // An abandoned mutex is owned by the waiter as well, so Held must release it. After a timeout
    // or failure Held is empty and releases nothing. Ownership belongs to the thread, so Held must
    // end on the thread that called take.
    return Held(waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED ? mutex_ : nullptr);
}

}  // namespace winstore
