// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A COM object released at the end of a scope.

namespace windows {

template <typename T>
struct Released {
    T* p = nullptr;
    Released() = default;
    Released(const Released&) = delete;
    Released& operator=(const Released&) = delete;
    ~Released() {
        if (p) p->Release();
    }
};

}  // namespace windows
