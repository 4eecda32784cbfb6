// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lock every copy of the program takes around reading a best again and
// writing it: a named mutex of the user's session, so that two copies (or
// two store objects of one) never interleave their read and write.
#include <windows.h>

#include <chrono>
#include <string>

namespace winstore {

class WritersLock {
public:
    // A write takes microseconds; a lock held longer belongs to something
    // stuck, and the write is given up as the file store gives it up.
    static constexpr std::chrono::milliseconds kWait{1000};

    // The lock named after `keyPath`, the registry key it guards.
    explicit WritersLock(const std::string& keyPath);
    ~WritersLock();
    WritersLock(const WritersLock&) = delete;
    WritersLock& operator=(const WritersLock&) = delete;

    class Held {
    public:
        explicit Held(HANDLE mutex) : mutex_(mutex) {}
        ~Held();
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        explicit operator bool() const { return mutex_ != nullptr; }

    private:
        HANDLE mutex_;
    };

    // Held when taken within kWait (also from a copy that ended holding it:
    // each value is written whole, so nothing it left is half done).
    Held take() const;

private:
    HANDLE mutex_;
};

}  // namespace winstore
