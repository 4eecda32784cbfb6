// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/input_bindings.h"

#include <algorithm>

#include "frontend/ini_text.h"

namespace frontend {
namespace {

struct SourceWords {
    const char* one;   // "not a key: F99"
    const char* none;  // "no key"
};

SourceWords wordsFor(InputSource source) {
    if (source == InputSource::Key) return {"not a key", "no key"};
    return {"not a pad button", "no button"};
}

std::size_t indexOf(std::string_view deviceKey) {
    std::size_t index = 0;
    while (index < kDeviceKeys.size() && kDeviceKeys[index].name != deviceKey) ++index;
    return index;
}

}  // namespace

InputBindings::InputBindings(Translators translators)
    : translators_(std::move(translators)), entries_(kDeviceKeys.size()), bound_(kDeviceKeys.size()) {
    for (const DeviceKey& key : kDeviceKeys) {
        std::array<std::vector<Input>, kSources> inputs;
        // The defaults are read as the settings file's entries are.
        for (const auto& [source, names] : {std::pair{InputSource::Key, key.keys}, {InputSource::PadButton, key.padButtons}}) {
            const InputTranslator& translate = translator(source);
            if (!translate) continue;
            for (const std::string& name : iniListItems(names))
                if (const auto code = translate(name)) inputs[static_cast<std::size_t>(source)].push_back({source, *code});
        }
        defaults_.push_back(std::move(inputs));
    }
    settle();
}

const InputTranslator& InputBindings::translator(InputSource source) const {
    return source == InputSource::Key ? translators_.key : translators_.padButton;
}

std::string InputBindings::bind(std::string_view deviceKey, InputSource source, std::span<const std::string> names) {
    const std::size_t index = indexOf(deviceKey);
    if (index == kDeviceKeys.size()) return "no such key: " + std::string(deviceKey);
    const std::string prefix = std::string(deviceKey) + ": ";
    const SourceWords words = wordsFor(source);
    const InputTranslator& translate = translator(source);
    Entry entry;
    for (const std::string& name : names) {
        const auto code = translate ? translate(name) : std::nullopt;
        if (!code) return prefix + words.one + ": " + name;
        entry.inputs.push_back({source, *code});
        entry.names.push_back(name);
    }
    if (entry.inputs.empty()) return prefix + words.none;
    // The inputs of the other source stay.
    entries_[index][static_cast<std::size_t>(source)] = std::move(entry);
    settle();
    return {};
}

void InputBindings::settle() {
    const std::size_t keys = kDeviceKeys.size();
    for (auto& sources : entries_)
        for (auto& entry : sources)
            if (entry) entry->refused = false;
    refused_.clear();
    const auto active = [&](std::size_t i, std::size_t s) { return entries_[i][s] && !entries_[i][s]->refused; };
    const auto inputsOf = [&](std::size_t i, std::size_t s) -> const std::vector<Input>& {
        return active(i, s) ? entries_[i][s]->inputs : defaults_[i][s];
    };
    const auto refuse = [&](std::size_t i, std::size_t s, std::string why) {
        entries_[i][s]->refused = true;
        refused_.push_back({kDeviceKeys[i].name, static_cast<InputSource>(s), std::string(kDeviceKeys[i].name) + ": " + why});
    };
    // The window's keys first: they are no other entry's to lose to.
    const auto keySource = static_cast<std::size_t>(InputSource::Key);
    for (std::size_t i = 0; i < keys; ++i) {
        if (!active(i, keySource)) continue;
        const Entry& entry = *entries_[i][keySource];
        for (std::size_t n = 0; n < entry.inputs.size(); ++n) {
            const auto& reserved = translators_.windowKeys;
            if (std::find(reserved.begin(), reserved.end(), entry.inputs[n].code) != reserved.end()) {
                refuse(i, keySource, entry.names[n] + " is the window's own key");
                break;
            }
        }
    }
    // A refusal gives back defaults, which may collide anew: one refusal at
    // a time, until none is left. Each entry is refused at most once.
    for (bool refusedOne = true; refusedOne;) {
        refusedOne = false;
        for (std::size_t i = 0; i < keys && !refusedOne; ++i) {
            for (std::size_t s = 0; s < kSources && !refusedOne; ++s) {
                if (!active(i, s)) continue;
                const Entry& entry = *entries_[i][s];
                for (std::size_t n = 0; n < entry.inputs.size() && !refusedOne; ++n) {
                    for (std::size_t j = 0; j < keys && !refusedOne; ++j) {
                        if (j == i) continue;
                        const auto& theirs = inputsOf(j, s);
                        if (std::find(theirs.begin(), theirs.end(), entry.inputs[n]) == theirs.end()) continue;
                        // An entry earlier in the table keeps it; a later one loses it when its turn comes.
                        if (active(j, s) && j > i) continue;
                        refuse(i, s, entry.names[n] + " is bound to " + std::string(kDeviceKeys[j].name) + " already");
                        refusedOne = true;
                    }
                }
            }
        }
    }
    std::sort(refused_.begin(), refused_.end(), [](const Refusal& a, const Refusal& b) {
        return a.source != b.source ? a.source < b.source : indexOf(a.deviceKey) < indexOf(b.deviceKey);
    });
    for (std::size_t i = 0; i < keys; ++i) {
        bound_[i].clear();
        for (std::size_t s = 0; s < kSources; ++s) bound_[i].insert(bound_[i].end(), inputsOf(i, s).begin(), inputsOf(i, s).end());
    }
}

std::vector<Input> InputBindings::inputs(std::string_view deviceKey) const {
    const std::size_t index = indexOf(deviceKey);
    return index == kDeviceKeys.size() ? std::vector<Input>{} : bound_[index];
}

int InputBindings::deviceKeyCode(Input input) const {
    for (std::size_t i = 0; i < bound_.size(); ++i)
        for (const Input& b : bound_[i])
            if (b == input) return kDeviceKeys[i].code;
    return game::kVkOther;
}

}  // namespace frontend
