// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/input_bindings.h"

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

}  // namespace

InputBindings::InputBindings(Translators translators) : translators_(std::move(translators)) {
    for (const DeviceKey& key : kDeviceKeys) {
        std::vector<Input> inputs;
        // The defaults are read as the settings file's entries are.
        for (const auto& [source, names] : {std::pair{InputSource::Key, key.keys}, {InputSource::PadButton, key.padButtons}}) {
            const InputTranslator& translate = translator(source);
            if (!translate) continue;
            for (const std::string& name : iniListItems(names))
                if (const auto code = translate(name)) inputs.push_back({source, *code});
        }
        bound_.push_back(std::move(inputs));
    }
}

const InputTranslator& InputBindings::translator(InputSource source) const {
    return source == InputSource::Key ? translators_.key : translators_.padButton;
}

std::string InputBindings::bind(std::string_view deviceKey, InputSource source, std::span<const std::string> names) {
    std::size_t index = 0;
    while (index < kDeviceKeys.size() && kDeviceKeys[index].name != deviceKey) ++index;
    if (index == kDeviceKeys.size()) return "no such key: " + std::string(deviceKey);
    const std::string prefix = std::string(deviceKey) + ": ";
    const SourceWords words = wordsFor(source);
    const InputTranslator& translate = translator(source);
    std::vector<Input> bound;
    for (const std::string& name : names) {
        const auto code = translate ? translate(name) : std::nullopt;
        if (!code) return prefix + words.one + ": " + name;
        bound.push_back({source, *code});
    }
    if (bound.empty()) return prefix + words.none;
    // The inputs of the other source stay.
    for (const Input& input : bound_[index])
        if (input.source != source) bound.push_back(input);
    bound_[index] = std::move(bound);
    return {};
}

int InputBindings::deviceKeyCode(Input input) const {
    for (std::size_t i = 0; i < bound_.size(); ++i)
        for (const Input& b : bound_[i])
            if (b == input) return kDeviceKeys[i].code;
    return game::kVkOther;
}

}  // namespace frontend
