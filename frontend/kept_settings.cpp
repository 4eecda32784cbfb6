// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/kept_settings.h"

#include <algorithm>
#include <stdexcept>

namespace frontend {

// Carries values between the settings file and the states linked to them. start() applies the
// file's values and then hands out watchers, after which a change is kept through a state's own
// telling or through choose(), not both.
KeptSettings::~KeptSettings() {
    if (!watching_) return;
    // Each watcher holds this object's address, so every state must drop its own here.
    for (const Linked& l : links_)
        if (l.watch) l.watch(nullptr);
}

void KeptSettings::start(const Settings& chosen) {
    for (const Linked& l : links_)
        if (l.atStart) l.apply(chosen.value(l.setting));
    // Only now: what the file gave is in the file already.
    for (const Linked& l : links_)
        if (l.watch) l.watch([this, setting = l.setting](const SettingValue& v) { keep_(setting, valueText(v)); });
    watching_ = true;
}

bool KeptSettings::linked(const Setting& setting) const {
    return std::any_of(links_.begin(), links_.end(), [&](const Linked& l) {
        return l.setting.group == setting.group && l.setting.name == setting.name;
    });
}

// Throws std::logic_error for a setting without a link, so current() and choose() need linked() to
// hold first.
const KeptSettings::Linked& KeptSettings::linkOf(const Setting& setting) const {
    for (const Linked& l : links_)
        if (l.setting.group == setting.group && l.setting.name == setting.name) return l;
    throw std::logic_error("setting " + std::string(setting.group) + "/" + std::string(setting.name) + " is not linked");
}

SettingValue KeptSettings::current(const Setting& setting) const { return linkOf(setting).current(); }

void KeptSettings::choose(const Setting& setting, const SettingValue& value) {
    const Linked& l = linkOf(setting);
    l.apply(value);
    // A state that tells its changes has kept this one already.
    if (!l.watch || !watching_) keep_(setting, valueText(value));
}

}  // namespace frontend
