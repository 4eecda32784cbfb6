// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Keys... edits: the player picks an action, presses a key or a pad
// button for it, sees at once why it cannot have it, and keeps it or not.
// The bindings' own rules judge (the table's order, the menu's fixed keys),
// nothing here judges twice. What the player kept is held as the binding
// groups' entries of a settings text, so the desktop writes them to its
// settings file and the page to its storage, each only where they changed.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/ini_text.h"
#include "frontend/input_bindings.h"

namespace frontend {

class Rebinding {
public:
    // `stored`: the entries as kept now (a settings text; only its binding groups count).
    Rebinding(InputBindings::Translators translators, const IniText& stored);

    // The actions the player may bind in this shell, in the table's order.
    std::vector<const Action*> actions() const;
    // As every input works now, with what was kept.
    const InputBindings& bindings() const { return bindings_; }

    // Why the input named `input` may not work `action` alone from its
    // source; empty when it may (InputBindings::whyNot).
    std::string whyNot(std::string_view action, InputSource source, std::string_view input) const;
    // That input alone works the action from its source; its other source
    // stays. Nothing changes, and why is returned, when it may not.
    std::string keep(std::string_view action, InputSource source, std::string_view input);
    // Every action back to its defaults.
    void restoreDefaults();

    // What Keys... says while `action` awaits its input: the input pressed,
    // as the shell names it ("" before any), and why it cannot be kept ("" when it can).
    static std::string awaiting(std::string_view action, std::string_view input = {}, std::string_view why = {});

    // An entry to write: its value now, or none where the entry goes (back to the defaults).
    struct Change {
        std::string group;
        std::string name;
        std::optional<std::string> value;
        bool operator==(const Change&) const = default;
    };
    // The entries changed since the start or the last call, for a store that
    // keeps each entry (the settings file).
    std::vector<Change> takeChanges();
    // The whole text now, for a store that keeps it whole (the page's).
    const std::string& text() const { return entries_.text(); }

private:
    void setEntries(IniText entries);

    InputBindings::Translators translators_;
    IniText entries_;
    IniText taken_;  // as last written out
    InputBindings bindings_;
};

// What Keys... says below its table: where the changes are kept, and the
// menu's own keys, which no one rebinds, each by the shell's `keyName`.
std::string keysFooter(const InputBindings& bindings, const std::function<std::string(int code)>& keyName,
                       std::string_view settingsPath);

}  // namespace frontend
