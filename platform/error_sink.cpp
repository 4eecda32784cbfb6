// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/error_sink.h"

namespace platform {

// Compares bytes as unsigned, so a text ending in a UTF-8 byte of 0x80 or above also gets its full
// stop.
std::string errorBoxText(const std::string& text) {
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) return text + ".";
    return text;
}

}  // namespace platform
