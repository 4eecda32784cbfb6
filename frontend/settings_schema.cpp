// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/settings_schema.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <tuple>

#include "frontend/ini_text.h"

namespace frontend {
namespace {

// Builds the table of settings once and answers from it: which groups and entries are known, what
// a new file holds, and how an entry's text becomes a typed value and back. The table joins the
// fixed settings with a row per rebindable device key that has default inputs of a binding group's
// source. Reading goes through parseSetting, which gives either a value or the reason there is
// none; valueText turns a value back into text.
std::vector<Setting> makeSchema() {
    std::vector<Setting> schema;
    for (const Setting* s : kSettings) schema.push_back(*s);
    for (const BindingGroup& g : kBindingGroups) {
        for (const Action& action : kActions) {
            const std::string_view defaults = g.source == InputSource::Key ? action.keys : action.padButtons;
            // The window's command keys join a file when first changed, so a new file stays as it was.
            if (!defaults.empty() && action.rebindable)
                schema.push_back({g.group, action.name, SettingType::Inputs, defaults, 0, 0, g.source,
                                  action.command == Command::None});
        }
    }
    return schema;
}

// A whole number as Qt read one: an optional sign, then digits.
std::optional<int> wholeNumber(std::string_view text) {
    // from_chars takes a minus but not a plus, so the plus is dropped here; the check below keeps
    // "+-5" from then passing as -5.
    const bool plus = text.starts_with('+');
    if (plus) text.remove_prefix(1);
    if (text.empty() || (plus && text.starts_with('-'))) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "99999999999" overflows int and sets the error, while "12a" converts
    // to 12 and stops before the end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// In ASCII lower case, whatever the locale.
std::string lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

}  // namespace

std::span<const Setting> settingsSchema() {
    // Built on the first call and kept until the program ends, so the spans handed out stay valid.
    static const std::vector<Setting> schema = makeSchema();
    return schema;
}

bool isKnownGroup(std::string_view group) {
    const auto schema = settingsSchema();
    return std::any_of(schema.begin(), schema.end(), [&](const Setting& s) { return s.group == group; });
}

bool isKnownEntry(std::string_view group, std::string_view name) {
    // Binding groups are checked against the device keys, not the schema, so a rebindable key with
    // no default input of that source, which has no row, is still known.
    for (const BindingGroup& g : kBindingGroups)
        if (g.group == group)
            return std::any_of(kActions.begin(), kActions.end(), [&](const Action& a) { return a.rebindable && a.name == name; });
    const auto schema = settingsSchema();
    return std::any_of(schema.begin(), schema.end(), [&](const Setting& s) { return s.group == group && s.name == name; });
}

std::string defaultSettingsText() {
    std::vector<Setting> sorted;
    // Sorting works on a copy, because the schema's own order is the one its entries are read in.
    std::copy_if(settingsSchema().begin(), settingsSchema().end(), std::back_inserter(sorted),
                 [](const Setting& s) { return s.inNewFile; });
    std::sort(sorted.begin(), sorted.end(),
              [](const Setting& a, const Setting& b) { return std::tie(a.group, a.name) < std::tie(b.group, b.name); });
    std::string text;
    std::string_view group;
    for (const Setting& s : sorted) {
        if (s.group != group || text.empty()) {
            if (!text.empty()) text += "\n";
            text.append("[").append(s.group).append("]\n");
            group = s.group;
        }
        text.append(s.name).append("=").append(s.defaultText).append("\n");
    }
    return text;
}

ParsedSetting parseSetting(const Setting& setting, const std::vector<std::string>& items) {
    if (setting.type == SettingType::Inputs) return {items, {}};
    // An entry with no items or several becomes empty text, which neither a number nor a flag
    // accepts: the items "50" and "60" for a volume give the error, not 50.
    const std::string_view one = items.size() == 1 ? std::string_view(items[0]) : std::string_view();
    switch (setting.type) {
        case SettingType::WholeNumber:
            if (const auto n = wholeNumber(one); n && *n >= setting.min && *n <= setting.max) return {*n, {}};
            return {std::nullopt,
                    "not a whole number from " + std::to_string(setting.min) + " to " + std::to_string(setting.max)};
        case SettingType::Flag: {
            const std::string lower = lowered(one);
            if (lower == "true" || lower == "false") return {lower == "true", {}};
            return {std::nullopt, "neither true nor false"};
        }
        case SettingType::Inputs: break;
    }
    return {};
}

SettingValue defaultValue(const Setting& setting) {
    // The value is taken without a check, so each default text must parse under its setting's own
    // type and range.
    return *parseSetting(setting, iniListItems(setting.defaultText)).value;
}

std::string valueText(const SettingValue& value) {
    if (const bool* on = std::get_if<bool>(&value)) return valueText(*on);
    if (const int* number = std::get_if<int>(&value)) return valueText(*number);
    std::string text;
    // The items "A" and "B" become "A, B"; an empty list gives empty text.
    for (const std::string& item : std::get<std::vector<std::string>>(value)) text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string pageKey(const Setting& setting) {
    return "kestrune." + lowered(setting.name);
}

}  // namespace frontend
