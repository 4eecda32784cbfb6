// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/page_keys.h"

#include "web/core/web_keys.h"

namespace web {
// A button the page does not know has no name the bindings take.
std::string PageKeys::buttonName(int button) {
    const std::string name = padButtonName(button);
    return name.empty() ? "button " + std::to_string(button) : name;
}

PageKeys::PageKeys(const std::string& stored) : rebinding_(pageTranslators(), frontend::IniText(stored)) {}

std::vector<PageKeys::Row> PageKeys::rows() const {
    std::vector<Row> rows;
    for (const frontend::Action* a : rebinding_.actions())
        rows.push_back({std::string(a->name), std::string(a->what),
                        frontend::iniListText(bindings().names(a->name, frontend::InputSource::Key)),
                        frontend::iniListText(bindings().names(a->name, frontend::InputSource::PadButton))});
    return rows;
}

std::string PageKeys::whyNotKey(const std::string& action, const std::string& key) const {
    return rebinding_.whyNot(action, frontend::InputSource::Key, key);
}

std::string PageKeys::whyNotButton(const std::string& action, int button) const {
    return rebinding_.whyNot(action, frontend::InputSource::PadButton, buttonName(button));
}

std::string PageKeys::keepKey(const std::string& action, const std::string& key) {
    return rebinding_.keep(action, frontend::InputSource::Key, key);
}

std::string PageKeys::keepButton(const std::string& action, int button) {
    return rebinding_.keep(action, frontend::InputSource::PadButton, buttonName(button));
}

std::string PageKeys::status(const std::string& action, const std::string& input, const std::string& why) const {
    return frontend::Rebinding::awaiting(action, input, why);
}

std::string PageKeys::actionOfKey(const std::string& key) const {
    const auto code = keyCode(key);
    const frontend::Action* action = code ? bindings().actionOf({frontend::InputSource::Key, *code}) : nullptr;
    return action ? std::string(action->name) : std::string();
}

}  // namespace web
