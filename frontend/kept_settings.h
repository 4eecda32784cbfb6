// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings a shell applies while it runs, each linked once to the state
// it sets: taken from the file at start, changed by a choice (the Options
// menu's) and kept in the file, or kept as the state tells its own changes
// (the mute's key). A menu shows and changes a linked setting by its row.
#include <functional>
#include <string>
#include <vector>

#include "frontend/settings.h"
#include "frontend/settings_schema.h"

namespace frontend {

class KeptSettings {
public:
    // Writes a setting's new value, as the file has it.
    using Keep = std::function<void(const Setting& setting, const std::string& text)>;

    template <typename T>
    struct Link {
        std::function<T()> current;
        std::function<void(T)> apply;
        // Hands the state the function to tell each of its changes to (nothing:
        // no longer told). A state told so is kept by its telling, whoever
        // changed it; any other is kept when chosen.
        std::function<void(std::function<void(T)>)> watch = {};
        // Applied from the file at start; not where the shell applies it later
        // (full screen, once the window is shown).
        bool atStart = true;
    };

    explicit KeptSettings(Keep keep) : keep_(std::move(keep)) {}
    // No state tells this object once it has gone.
    ~KeptSettings();
    KeptSettings(const KeptSettings&) = delete;
    KeptSettings& operator=(const KeptSettings&) = delete;

    template <typename T>
    void link(const TypedSetting<T>& setting, Link<T> link) {
        Linked linked{setting, [current = std::move(link.current)] { return SettingValue(current()); },
                      [apply = std::move(link.apply)](const SettingValue& v) { apply(std::get<T>(v)); }, {}, link.atStart};
        if (link.watch)
            linked.watch = [watch = std::move(link.watch)](std::function<void(const SettingValue&)> told) {
                if (!told) return watch(nullptr);
                watch([told = std::move(told)](T v) { told(SettingValue(v)); });
            };
        links_.push_back(std::move(linked));
    }

    // Applies the file's values, then listens to the states that tell their changes.
    void start(const Settings& chosen);

    bool linked(const Setting& setting) const;
    SettingValue current(const Setting& setting) const;
    // The player's choice: applied, and kept.
    void choose(const Setting& setting, const SettingValue& value);

private:
    using Watch = std::function<void(std::function<void(const SettingValue&)>)>;
    struct Linked {
        Setting setting;
        std::function<SettingValue()> current;
        std::function<void(const SettingValue&)> apply;
        Watch watch;
        bool atStart;
    };
    const Linked& linkOf(const Setting& setting) const;

    Keep keep_;
    std::vector<Linked> links_;
    bool watching_ = false;
};

}  // namespace frontend
