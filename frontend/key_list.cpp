// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/key_list.h"

#include <vector>

#include "frontend/input_bindings.h"

namespace frontend {
namespace {

constexpr std::string_view kLine = "[keys]";

// The rows a shell's player may bind: the device's keys everywhere, the
// window's keys where the shell has a window of its own to zoom and show
// full screen (the page leaves those to the browser).
std::vector<const Action*> rowsFor(Shell shell, ListForm form) {
    std::vector<const Action*> rows;
    for (const Action& action : kActions)
        if ((action.rebindable || form == ListForm::Help) && (shell != Shell::Browser || action.command == Command::None))
            rows.push_back(&action);
    return rows;
}

// Words wrapped to `width`, each line after the first indented by `indent`.
std::string wrapped(std::string_view words, std::string line, std::size_t indent, std::size_t width) {
    std::string out;
    bool first = true;
    for (std::size_t at = 0; at < words.size();) {
        std::size_t end = words.find(' ', at);
        if (end == std::string_view::npos) end = words.size();
        const std::string_view word = words.substr(at, end - at);
        if (!first && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line = std::string(indent, ' ') + std::string(word);
        } else {
            line += (first ? "" : " ") + std::string(word);
        }
        first = false;
        at = end + 1;
    }
    return out + line + "\n";
}

// A table's words as a sentence: "Moves the boats one place to the left."
std::string sentence(std::string_view what) {
    std::string s(what);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s + ".";
}

std::string html(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

// Roff takes a leading dot or quote as a request, and a backslash as an escape.
std::string roff(std::string_view text) {
    std::string out;
    for (const char c : text) out += c == '\\' ? std::string("\\e") : c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

}  // namespace

std::string keyList(Shell shell, ListForm form) {
    constexpr std::size_t kColumn = 17, kWidth = 76;
    std::string out;
    for (const Action* a : rowsFor(shell, form)) {
        switch (form) {
            case ListForm::Help: {
                // As the help's other lines: wrapped under the first word at 78 columns.
                constexpr std::size_t kHelpColumn = 18, kHelpWidth = 78;
                std::string line = "  " + std::string(a->name);
                line.resize(kHelpColumn, ' ');
                out += wrapped(std::string(a->keys) + ": " + std::string(a->what), line, kHelpColumn, kHelpWidth);
                break;
            }
            case ListForm::Text: {
                std::string line = "  " + std::string(a->keys);
                if (line.size() + 2 > kColumn) {  // two blanks at least before the words
                    out += line + "\n";
                    line.clear();
                }
                line.resize(kColumn, ' ');
                out += wrapped(a->what, line, kColumn, kWidth);
                break;
            }
            case ListForm::Roff:
                out += ".TP\n.BR \"" + roff(a->keys) + "\" \" (" + std::string(a->name) + ")\"\n" + roff(sentence(a->what)) + "\n";
                break;
            case ListForm::Html:
                out += "<tr><td>" + html(a->keys) + "</td><td>" + html(sentence(a->what)) + "</td></tr>\n";
                break;
        }
    }
    return out;
}

std::string withKeyList(std::string_view text, Shell shell, ListForm form) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        out += line == kLine || line == std::string(kLine) + "\r" ? keyList(shell, form) : std::string(text.substr(at, next - at));
        at = next;
    }
    return out;
}

}  // namespace frontend
