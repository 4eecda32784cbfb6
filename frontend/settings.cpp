// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/settings.h"

#include <algorithm>
#include <iterator>

namespace frontend {
namespace {

// The entry's value; nothing when it is absent or bad (which is reported).
template <typename T>
std::optional<T> storedValueOf(const SettingsFile& file, const Setting& setting) {
    const auto items = file.ini().items(setting.group, setting.name);
    if (!items) return std::nullopt;
    ParsedSetting parsed = parseSetting(setting, *items);
    if (parsed.value) return std::get<T>(*parsed.value);
    file.badEntry(setting.group, setting.name, parsed.error);
    return std::nullopt;
}

template <typename T>
T valueOf(const SettingsFile& file, const Setting& setting) {
    return storedValueOf<T>(file, setting).value_or(std::get<T>(defaultValue(setting)));
}

std::optional<std::pair<int, int>> placeOf(const SettingsFile& file) {
    const auto left = storedValueOf<int>(file, kPlaceLeft);
    const auto top = storedValueOf<int>(file, kPlaceTop);
    if (!left || !top) return std::nullopt;
    return std::pair{*left, *top};
}

// Groups and entries the program does not know; those of the binding groups
// are named as they are bound.
void reportUnknown(const SettingsFile& file) {
    const auto isBindingGroup = [](std::string_view group) {
        return std::any_of(std::begin(kBindingGroups), std::end(kBindingGroups),
                           [&](const BindingGroup& g) { return g.group == group; });
    };
    for (const std::string& name : file.ini().names("")) file.unknownEntry("", name);
    for (const std::string& group : file.ini().groups()) {
        if (!isKnownGroup(group)) file.unknownGroup(group);
        else if (!isBindingGroup(group))
            for (const std::string& name : file.ini().names(group))
                if (!isKnownEntry(group, name)) file.unknownEntry(group, name);
    }
}

}  // namespace

Settings readSettings(const SettingsFile& file, InputBindings& bindings) {
    reportUnknown(file);
    for (const BindingGroup& g : kBindingGroups) {
        for (const std::string& name : file.ini().names(g.group)) {
            const std::string error = bindings.bind(name, g.source, *file.ini().items(g.group, name));
            if (!error.empty()) file.badEntry(g.group, name, error);
        }
    }
    // Refused only once every entry is known: which one wins does not depend on their order.
    for (const InputBindings::Refusal& refusal : bindings.refused())
        for (const BindingGroup& g : kBindingGroups)
            if (g.source == refusal.source) file.badEntry(g.group, refusal.deviceKey, refusal.why);
    file.sumUpUnknowns();
    return {valueOf<int>(file, kVolume),        valueOf<int>(file, kZoom),
            valueOf<bool>(file, kPauseOnFocusLoss), valueOf<bool>(file, kMuted),
            valueOf<bool>(file, kFullScreen),       valueOf<bool>(file, kAlwaysOnTop),
            placeOf(file)};
}

}  // namespace frontend
