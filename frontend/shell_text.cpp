// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/shell_text.h"

#include <optional>
#include <stdexcept>

namespace frontend {

namespace {

// Copies a text line by line, leaving out the marker lines and the parts meant for other shells.
// The state between lines is one optional Part: an opening marker sets it, "[end]" clears it, and
// other lines are kept or dropped by it. As it holds one part at a time, parts cannot nest.
enum class Part { Desktop, Linux, Windows, Browser };

std::optional<Part> opens(std::string_view line) {
    if (line == "[desktop]") return Part::Desktop;
    if (line == "[linux]") return Part::Linux;
    if (line == "[windows]") return Part::Windows;
    if (line == "[browser]") return Part::Browser;
    return std::nullopt;
}

bool keeps(Part part, Shell shell) {
    switch (part) {
        case Part::Desktop: return shell != Shell::Browser;
        case Part::Linux: return shell == Shell::Desktop;
        case Part::Windows: return shell == Shell::Windows;
        case Part::Browser: return shell == Shell::Browser;
    }
    return false;
}

}  // namespace

std::string forShell(std::string_view text, Shell shell) {
    std::string out;
    std::optional<Part> part;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        // The line keeps its newline, so kept lines are copied byte for byte; a last line without
        // one ends with the text.
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        std::string_view line = text.substr(at, next - at);
        // Markers are matched without their line ending, "\r\n" included. On a blank line the
        // search gives npos, and npos + 1 wraps to 0, so bare is empty.
        std::string_view bare = line.substr(0, line.find_last_not_of("\r\n") + 1);
        at = next;
        if (const auto opened = opens(bare)) {
            if (part) throw std::invalid_argument("a part opened inside another: " + std::string(bare));
            part = opened;
        } else if (bare == "[end]") {
            if (!part) throw std::invalid_argument("an [end] that closes no part");
            part.reset();
        } else if (!part || keeps(*part, shell)) {
            out += line;
        }
    }
    if (part) throw std::invalid_argument("a part never closed");
    return out;
}

}  // namespace frontend
