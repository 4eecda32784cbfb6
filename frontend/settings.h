// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings the program starts with, read from the settings file by its
// schema: each entry's value, or its default where it is absent or bad.
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "frontend/input_bindings.h"
#include "frontend/settings_file.h"

namespace frontend {

class Settings {
public:
    // The value the file gave, or the default.
    SettingValue value(const Setting& setting) const;
    template <typename T>
    T operator[](const TypedSetting<T>& setting) const {
        return std::get<T>(value(setting));
    }
    // The value, when the file gave a good one.
    template <typename T>
    std::optional<T> stored(const TypedSetting<T>& setting) const {
        const auto at = stored_.find({setting.group, setting.name});
        if (at == stored_.end()) return std::nullopt;
        return std::get<T>(at->second);
    }
    // Where the user last moved the window; nothing when both entries are not stored.
    std::optional<std::pair<int, int>> place() const;

    void store(const Setting& setting, SettingValue value);

private:
    std::map<std::pair<std::string_view, std::string_view>, SettingValue> stored_;
};

// Binds in `bindings` the inputs the binding groups of `ini` name; each
// entry that is bad or refused goes to `bad` with why.
void bindInputs(const IniText& ini, InputBindings& bindings,
                const std::function<void(std::string_view group, std::string_view name, const std::string& why)>& bad);

// Reads them, and binds in `bindings` the inputs the file names for each
// device key; every bad entry is reported by name and keeps its default.
Settings readSettings(const SettingsFile& file, InputBindings& bindings);

}  // namespace frontend
