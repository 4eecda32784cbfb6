// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/rebinding.h"

#include "frontend/settings.h"
#include "frontend/settings_schema.h"

namespace frontend {
namespace {

// The settings group that holds the bindings of this kind of input; an empty name when no binding
// group lists the source.
std::string_view groupOf(InputSource source) {
    for (const BindingGroup& g : kBindingGroups)
        if (g.source == source) return g.group;
    return {};
}

// An entry back at its defaults: as a new file has it, or gone where a new
// file has none, so the file says only what differs from a new one.
IniText atDefaults(const IniText& entries, std::string_view group, std::string_view action) {
    for (const Setting& s : settingsSchema())
        if (s.inNewFile && s.group == group && s.name == action) return IniText(entries.withEntry(group, action, s.defaultText));
    return IniText(entries.withoutEntry(group, action));
}

}  // namespace

// Entries_ and taken_ start equal, so takeChanges() reports nothing until something is kept or
// restored. The members are built in the header's order, translators_ before bindings_, so
// bindings_ is given the member and not the parameter already moved from.
Rebinding::Rebinding(InputBindings::Translators translators, const IniText& stored)
    : translators_(std::move(translators)), entries_(stored), taken_(stored), bindings_(translators_) {
    setEntries(stored);
}

void Rebinding::setEntries(IniText entries) {
    // Bound from scratch instead of on top of bindings_: an entry that has gone then leaves no
    // trace, and its action falls back to the defaults a new InputBindings has.
    InputBindings bindings(translators_);
    // What the player wrote by hand and the bindings refuse was told at the start; it stays refused.
    bindInputs(entries, bindings, [](std::string_view, std::string_view, const std::string&) {});
    // Moved only after bindInputs has read the entries. Both members change together, so bindings_
    // matches entries_ whenever a caller looks.
    entries_ = std::move(entries);
    bindings_ = std::move(bindings);
}

std::vector<const Action*> Rebinding::actions() const {
    // The pointers lead into kActions itself, not into copies.
    std::vector<const Action*> actions;
    for (const Action& action : kActions)
        if (action.rebindable && bindings_.offers(action)) actions.push_back(&action);
    return actions;
}

std::string Rebinding::whyNot(std::string_view action, InputSource source, std::string_view input) const {
    return bindings_.whyNot(action, source, input);
}

std::string Rebinding::keep(std::string_view action, InputSource source, std::string_view input) {
    // Judged before anything is touched, so a refusal leaves both the entries and the bindings as
    // they were.
    if (std::string why = whyNot(action, source, input); !why.empty()) return why;
    const std::string_view group = groupOf(source);
    InputBindings defaults(translators_);
    // True only when the defaults name this one input and no other. With a default of A alone,
    // keeping A puts the entry back at its default; with defaults A and B, keeping A is a real
    // change and is written as A.
    const bool isDefault = defaults.names(action, source) == std::vector<std::string>{std::string(input)};
    setEntries(isDefault ? atDefaults(entries_, group, action) : IniText(entries_.withEntry(group, action, input)));
    return {};
}

void Rebinding::restoreDefaults() {
    // Edited as a copy and bound once at the end. Until then bindings_ stands still, so actions()
    // gives the same list on each turn of the loop.
    IniText entries = entries_;
    for (const BindingGroup& g : kBindingGroups)
        for (const Action* action : actions())
            if (entries.items(g.group, action->name)) entries = atDefaults(entries, g.group, action->name);
    setEntries(std::move(entries));
}

std::string Rebinding::awaiting(std::string_view action, std::string_view input, std::string_view why) {
    const std::string name(action);
    if (input.empty()) return "Press the new key or pad button for " + name + "; Esc cancels.";
    const std::string what = name + ": " + std::string(input);
    if (why.empty()) return what + ". Keep it, or press another.";
    return what + " cannot be kept: " + std::string(why) + ". Press another.";
}

std::vector<Rebinding::Change> Rebinding::takeChanges() {
    std::vector<Change> changes;
    for (const BindingGroup& g : kBindingGroups) {
        for (const Action* action : actions()) {
            const auto now = entries_.items(g.group, action->name);
            // Compared with what was last taken, not with the defaults: an entry changed and
            // changed back between two calls is not reported. One that is gone now but was there
            // before is reported with no value, which tells the store to remove it.
            if (now == taken_.items(g.group, action->name)) continue;
            changes.push_back({std::string(g.group), std::string(action->name),
                               now ? std::optional(iniListText(*now)) : std::nullopt});
        }
    }
    // From here on this is the state to compare with, so a second call straight after returns
    // nothing.
    taken_ = entries_;
    return changes;
}

std::string keysFooter(const InputBindings& bindings, const std::function<std::string(int code)>& keyName,
                       std::string_view settingsPath) {
    std::vector<std::string> fixed;
    for (const Action& action : kActions) {
        if (action.rebindable) continue;
        std::vector<std::string> keys;
        // Pad buttons that work a fixed action are left out, as the line speaks of keys; an action
        // with no key is still listed by its name.
        for (const Input& input : bindings.inputs(action.name))
            if (input.source == InputSource::Key) keys.push_back(keyName(input.code));
        fixed.push_back(std::string(action.name) + ' ' + iniListText(keys));
    }
    return "Kept under [Keys] (keys) and [Pad] (pad buttons) in " + std::string(settingsPath) +
           "\nEsc leaves full screen first; Ctrl and the mouse wheel zoom too.\n"
           "The menu's own keys, always these: " + iniListText(fixed) + ".";
}

}  // namespace frontend
