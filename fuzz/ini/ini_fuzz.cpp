// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the settings file: nothing may crash or be undefined; an edit
// of one entry must make that entry read the new value, leave every other
// entry reading as before, and keep every byte outside the edited line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frontend/ini_text.h"

namespace {

struct Edit {
    std::string_view group;
    std::string_view name;
    std::string_view value;
};

// The entries the program writes, and a list like the bindings'.
constexpr Edit kEdits[] = {
    {"View", "Zoom", "300"},
    {"Sound", "Volume", "40"},
    {"Pause", "OnFocusLoss", "true"},
    {"Keys", "GameA", "F5, Z"},
};

void check(bool holds) {
    if (!holds) std::abort();
}

bool hasLineEnd(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Every entry of `a` but the edited one reads in `b` as in `a`.
void sameEntries(const frontend::IniText& a, const frontend::IniText& b, const Edit& edit) {
    auto groups = a.groups();
    groups.push_back("");  // the entries before any group
    for (const auto& group : groups)
        for (const auto& name : a.names(group))
            if (group != edit.group || name != edit.name) check(a.items(group, name) == b.items(group, name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Edit& edit = kEdits[size % std::size(kEdits)];
    const frontend::IniText before(std::string(reinterpret_cast<const char*>(data), size));
    const std::string written = before.withEntry(edit.group, edit.name, edit.value);
    const frontend::IniText after(written);

    check(after.items(edit.group, edit.name) == frontend::iniListItems(edit.value));
    // A file the program may edit stays one it can read.
    if (before.status() == frontend::IniText::Status::Read) check(after.status() == frontend::IniText::Status::Read);
    sameEntries(before, after, edit);
    sameEntries(after, before, edit);

    // One splice: a value within its line changed, or whole lines added.
    const std::string_view old = before.text();
    const std::string_view now = written;
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    const std::string_view removed = old.substr(prefix, old.size() - prefix - suffix);
    const std::string_view added = now.substr(prefix, now.size() - prefix - suffix);
    check(!hasLineEnd(removed));
    if (!removed.empty()) check(!hasLineEnd(added));

    // Writing the same value again changes nothing more.
    check(after.withEntry(edit.group, edit.name, edit.value) == written);
    return 0;
}
