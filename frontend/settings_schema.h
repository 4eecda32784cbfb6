// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every entry of the settings file, declared once: its group, name, type and
// default. A new file is written from this table, the file is read by it.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frontend/zoom.h"
#include "frontend/input_bindings.h"

namespace frontend {

enum class SettingType {
    WholeNumber,  // from min to max
    Flag,         // true or false
    Inputs,       // a list of inputs of one source, by name
};

struct Setting {
    std::string_view group;
    std::string_view name;
    SettingType type;
    std::string_view defaultText;  // as a new file has it
    int min = 0;
    int max = 0;
    InputSource source = InputSource::Key;
    // In a new file. The choices of the device's Options menu are added to
    // the file when first made, so a new file stays as it has always been.
    bool inNewFile = true;
};

inline constexpr Setting kVolume{"Sound", "Volume", SettingType::WholeNumber, "100", 0, 100};
// Any size the window was resized to; the keys' steps are among them.
inline constexpr Setting kZoom{"View", "Zoom", SettingType::WholeNumber, "100", kNoZoom, kMostZoom};
inline constexpr Setting kPauseOnFocusLoss{"Pause", "OnFocusLoss", SettingType::Flag, "false"};
inline constexpr Setting kMuted{"Sound", "Muted", SettingType::Flag, "false", 0, 0, InputSource::Key, false};
inline constexpr Setting kFullScreen{"View", "FullScreen", SettingType::Flag, "false", 0, 0, InputSource::Key, false};
inline constexpr Setting kAlwaysOnTop{"View", "AlwaysOnTop", SettingType::Flag, "false", 0, 0, InputSource::Key, false};
// Where the user last moved the device window, in the desktop's logical
// pixels; written once moved, where the platform lets a program place it.
inline constexpr int kFarthestPlace = 1 << 20;
inline constexpr Setting kPlaceLeft{"View", "Left", SettingType::WholeNumber, "0", -kFarthestPlace, kFarthestPlace, InputSource::Key, false};
inline constexpr Setting kPlaceTop{"View", "Top", SettingType::WholeNumber, "0", -kFarthestPlace, kFarthestPlace, InputSource::Key, false};

// The groups whose entries bind the device keys (by their names) to inputs.
struct BindingGroup {
    std::string_view group;
    InputSource source;
};
inline constexpr BindingGroup kBindingGroups[] = {{"Keys", InputSource::Key}, {"Pad", InputSource::PadButton}};

// The settings above, and an entry per device key in each binding group
// that has default inputs of its source.
std::span<const Setting> settingsSchema();

// Whether the program knows a group, and an entry of a group: an entry of
// a binding group is known when it names a device key.
bool isKnownGroup(std::string_view group);
bool isKnownEntry(std::string_view group, std::string_view name);

// A new file: every setting at its default, the groups and the entries of
// each in alphabetical order, as the program has always written it.
std::string defaultSettingsText();

using SettingValue = std::variant<int, bool, std::vector<std::string>>;

struct ParsedSetting {
    std::optional<SettingValue> value;
    std::string error;  // why there is no value: "not a whole number from 0 to 100"
};

// The value of `setting` given the items of its entry. Inputs are taken as
// they are named; binding them tells whether they are known.
ParsedSetting parseSetting(const Setting& setting, const std::vector<std::string>& items);

// The default's value.
SettingValue defaultValue(const Setting& setting);

}  // namespace frontend
