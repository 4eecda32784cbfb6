// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/settings.h"

#include <algorithm>
#include <iterator>

namespace frontend {
namespace {

// The entry's value; nothing when it is absent or bad (which is reported).
std::optional<SettingValue> storedValueOf(const SettingsFile& file, const Setting& setting) {
    const auto items = file.ini().items(setting.group, setting.name);
    // Absent is no error and goes unreported; only an entry that is there and does not parse is
    // told.
    if (!items) return std::nullopt;
    ParsedSetting parsed = parseSetting(setting, *items);
    if (!parsed.value) file.badEntry(setting.group, setting.name, parsed.error);
    return std::move(parsed.value);
}

// Groups and entries the program does not know; those of the binding groups
// are named as they are bound.
void reportUnknown(const SettingsFile& file) {
    const auto isBindingGroup = [](std::string_view group) {
        return std::any_of(std::begin(kBindingGroups), std::end(kBindingGroups),
                           [&](const BindingGroup& g) { return g.group == group; });
    };
    // The empty group stands for the entries written before any group heading.
    for (const std::string& name : file.ini().names("")) file.unknownEntry("", name);
    for (const std::string& group : file.ini().groups()) {
        if (!isKnownGroup(group)) file.unknownGroup(group);
        else if (!isBindingGroup(group))
            for (const std::string& name : file.ini().names(group))
                if (!isKnownEntry(group, name)) file.unknownEntry(group, name);
    }
}

}  // namespace

// Works in two passes: each entry is bound and its own errors told, then the refusals that come
// from entries clashing with one another are collected from the bindings. Bindings given here keep
// what they had for actions the text does not name.
void bindInputs(const IniText& ini, InputBindings& bindings,
                const std::function<void(std::string_view group, std::string_view name, const std::string& why)>& bad) {
    for (const BindingGroup& g : kBindingGroups) {
        for (const std::string& name : ini.names(g.group)) {
            const std::string error = bindings.bind(name, g.source, *ini.items(g.group, name));
            if (!error.empty()) bad(g.group, name, error);
        }
    }
    // Refused only once every entry is known: which one wins does not depend on their order.
    for (const InputBindings::Refusal& refusal : bindings.refused())
        for (const BindingGroup& g : kBindingGroups)
            if (g.source == refusal.source) bad(g.group, refusal.deviceKey, refusal.why);
}

Settings readSettings(const SettingsFile& file, InputBindings& bindings) {
    reportUnknown(file);
    bindInputs(file.ini(), bindings, [&file](std::string_view group, std::string_view name, const std::string& why) {
        file.badEntry(group, name, why);
    });
    // Must come after bindInputs: badEntry() counts a binding entry with an unknown name among the
    // unknowns, and those past the naming limit are told only in this sum.
    file.sumUpUnknowns();
    Settings settings;
    for (const Setting* setting : kSettings)
        if (auto value = storedValueOf(file, *setting)) settings.store(*setting, std::move(*value));
    return settings;
}

SettingValue Settings::value(const Setting& setting) const {
    const auto at = stored_.find({setting.group, setting.name});
    return at == stored_.end() ? defaultValue(setting) : at->second;
}

std::optional<std::pair<int, int>> Settings::place() const {
    const auto left = stored(kPlaceLeft);
    const auto top = stored(kPlaceTop);
    // Half a place is no place: with only the left stored, the result is nothing, not that left
    // paired with a default top.
    if (!left || !top) return std::nullopt;
    return std::pair{*left, *top};
}

void Settings::store(const Setting& setting, SettingValue value) {
    // The map's key holds views of the setting's names, not copies, so the text behind them must
    // outlive this object. Storing a setting again replaces its value.
    stored_.insert_or_assign({setting.group, setting.name}, std::move(value));
}

}  // namespace frontend
