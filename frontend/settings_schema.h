// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every entry of the settings file, declared once: its group, name, type and
// default. A new file is written from this table, the file is read by it.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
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
    SettingType type = SettingType::Inputs;
    std::string_view defaultText;  // as a new file has it
    int min = 0;
    int max = 0;
    InputSource source = InputSource::Key;
    // In a new file. The choices of the device's Options menu are added to
    // the file when first made, so a new file stays as it has always been.
    bool inNewFile = true;
    // A flag's check among the Options menu's choices: its text there.
    std::string_view menuText = {};
    // Kept by the browser's page too, in its own storage (pageKey).
    bool onPage = false;
};

// A setting of one value: a flag (bool) or a whole number (int), read and
// written as one.
template <typename T>
struct TypedSetting : Setting {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int>);
    constexpr explicit TypedSetting(Setting row) : Setting(row) {
        type = std::is_same_v<T, bool> ? SettingType::Flag : SettingType::WholeNumber;
    }
};
using FlagSetting = TypedSetting<bool>;
using NumberSetting = TypedSetting<int>;

inline constexpr NumberSetting kVolume{{.group = "Sound", .name = "Volume", .defaultText = "100", .min = 0, .max = 100, .onPage = true}};
// The volumes the Options menu offers; the file may hold any other.
inline constexpr int kMenuVolumes[] = {100, 75, 50, 25, 0};
// Any size the window was resized to; the keys' steps are among them.
inline constexpr NumberSetting kZoom{{.group = "View", .name = "Zoom", .defaultText = "100", .min = kNoZoom, .max = kMostZoom}};
inline constexpr FlagSetting kPauseOnFocusLoss{
    {.group = "Pause", .name = "OnFocusLoss", .defaultText = "false", .menuText = "Pause when another window is active"}};
inline constexpr FlagSetting kMuted{{.group = "Sound", .name = "Muted", .defaultText = "false", .inNewFile = false, .onPage = true}};
inline constexpr FlagSetting kFullScreen{{.group = "View", .name = "FullScreen", .defaultText = "false", .inNewFile = false}};
inline constexpr FlagSetting kAlwaysOnTop{
    {.group = "View", .name = "AlwaysOnTop", .defaultText = "false", .inNewFile = false, .menuText = "Always on top"}};
// Where the user last moved the device window, in the desktop's logical
// pixels; written once moved, where the platform lets a program place it.
inline constexpr int kFarthestPlace = 1 << 20;
inline constexpr NumberSetting kPlaceLeft{
    {.group = "View", .name = "Left", .defaultText = "0", .min = -kFarthestPlace, .max = kFarthestPlace, .inNewFile = false}};
inline constexpr NumberSetting kPlaceTop{
    {.group = "View", .name = "Top", .defaultText = "0", .min = -kFarthestPlace, .max = kFarthestPlace, .inNewFile = false}};

// Every setting above, in the order the file's entries are read (and their
// faults told); the Options menu shows the choices among them in this order.
inline constexpr const Setting* kSettings[] = {&kVolume,     &kZoom,       &kPauseOnFocusLoss, &kMuted,
                                               &kFullScreen, &kAlwaysOnTop, &kPlaceLeft,       &kPlaceTop};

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

// A value as the file has it.
inline std::string valueText(bool on) { return on ? "true" : "false"; }
inline std::string valueText(int value) { return std::to_string(value); }
std::string valueText(const SettingValue& value);

// Where the browser's page keeps a setting of its own: "kestrune.volume".
std::string pageKey(const Setting& setting);

}  // namespace frontend
