// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/page_keys.h"

#include "web/core/web_keys.h"

namespace web {
// A button the page does not know has no name the bindings take.
std::string PageKeys::buttonName(int button) {
    const std::string name = padButtonName(button);
    // An index outside the standard layout, say 20, becomes "button 20", which padButtonIndex does
    // not find.
    return name.empty() ? "button " + std::to_string(button) : name;
}

// The dialog is handed rebinding_, so that member has to stay declared before dialog_.
PageKeys::PageKeys(const std::string& stored)
    : rebinding_(pageTranslators(), frontend::IniText(stored)),
      dialog_(rebinding_, "Choose a key to change, then press its new key or pad button.") {}

bool PageKeys::listen(const std::string& action) {
    const auto rows = dialog_.rows();
    int row = 0;
    while (row < static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(row)].name != action) ++row;
    // An action that matches no row leaves the index one past the last, and the dialog is given
    // that.
    dialog_.choose(row);
    return dialog_.listen();
}

bool PageKeys::answerButton(int button) {
    const std::string name = buttonName(button);
    return dialog_.answer(frontend::InputSource::PadButton, name, "pad " + name);
}

std::string PageKeys::actionOfKey(const std::string& key) const {
    const auto code = keyCode(key);
    // A key without a code skips the lookup and ends as the empty string.
    const frontend::Action* action = code ? bindings().actionOf({frontend::InputSource::Key, *code}) : nullptr;
    return action ? std::string(action->name) : std::string();
}

}  // namespace web
