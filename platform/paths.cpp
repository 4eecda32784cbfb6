// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

namespace platform {

// Works on a copy, turning each backslash into a slash and keeping everything else.
std::string hostPath(const std::string& gamePath) {
    std::string out = gamePath;
    for (char& ch : out) {
        if (ch == '\\') ch = '/';
    }
    return out;
}

}  // namespace platform
