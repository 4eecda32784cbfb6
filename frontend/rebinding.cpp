// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/rebinding.h"

#include "frontend/settings.h"
#include "frontend/settings_schema.h"

namespace frontend {
namespace {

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

// An entry as settings text writes a list: "Return, Space".
std::string listText(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

}  // namespace

Rebinding::Rebinding(InputBindings::Translators translators, const IniText& stored)
    : translators_(std::move(translators)), entries_(stored), taken_(stored), bindings_(translators_) {
    setEntries(stored);
}

void Rebinding::setEntries(IniText entries) {
    InputBindings bindings(translators_);
    // What the player wrote by hand and the bindings refuse was told at the start; it stays refused.
    bindInputs(entries, bindings, [](std::string_view, std::string_view, const std::string&) {});
    entries_ = std::move(entries);
    bindings_ = std::move(bindings);
}

std::vector<const Action*> Rebinding::actions() const {
    std::vector<const Action*> actions;
    for (const Action& action : kActions)
        if (action.rebindable && bindings_.offers(action)) actions.push_back(&action);
    return actions;
}

std::string Rebinding::whyNot(std::string_view action, InputSource source, std::string_view input) const {
    return bindings_.whyNot(action, source, input);
}

std::string Rebinding::keep(std::string_view action, InputSource source, std::string_view input) {
    if (std::string why = whyNot(action, source, input); !why.empty()) return why;
    const std::string_view group = groupOf(source);
    InputBindings defaults(translators_);
    const bool isDefault = defaults.names(action, source) == std::vector<std::string>{std::string(input)};
    setEntries(isDefault ? atDefaults(entries_, group, action) : IniText(entries_.withEntry(group, action, input)));
    return {};
}

void Rebinding::restoreDefaults() {
    IniText entries = entries_;
    for (const BindingGroup& g : kBindingGroups)
        for (const Action* action : actions())
            if (entries.items(g.group, action->name)) entries = atDefaults(entries, g.group, action->name);
    setEntries(std::move(entries));
}

std::vector<Rebinding::Change> Rebinding::takeChanges() {
    std::vector<Change> changes;
    for (const BindingGroup& g : kBindingGroups) {
        for (const Action* action : actions()) {
            const auto now = entries_.items(g.group, action->name);
            if (now == taken_.items(g.group, action->name)) continue;
            changes.push_back({std::string(g.group), std::string(action->name),
                               now ? std::optional(listText(*now)) : std::nullopt});
        }
    }
    taken_ = entries_;
    return changes;
}

}  // namespace frontend
