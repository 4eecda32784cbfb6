// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/keys_dialog.h"

namespace frontend {

// Takes a rebinding through listen(), answer() and keep(), with cancel() ending the wait.
// listening_ names the awaiting action and pressed_ holds the latest answer with its reason for
// refusal; both are cleared together. The binding itself is left to the Rebinding, which is held
// by reference and must outlive this object.
KeysDialog::KeysDialog(Rebinding& rebinding, std::string choosing, std::function<void()> changed,
                       std::function<void()> kept)
    : rebinding_(rebinding), choosing_(std::move(choosing)), changed_(std::move(changed)), kept_(std::move(kept)) {}

std::vector<KeysDialog::Row> KeysDialog::rows() const {
    const InputBindings& bindings = rebinding_.bindings();
    std::vector<Row> rows;
    for (const Action* a : rebinding_.actions())
        rows.push_back({std::string(a->name), iniListText(bindings.names(a->name, InputSource::Key)),
                        iniListText(bindings.names(a->name, InputSource::PadButton)), std::string(a->what)});
    return rows;
}

void KeysDialog::choose(int row) { row_ = row; }

const Action* KeysDialog::chosen() const {
    const auto actions = rebinding_.actions();
    // The row is checked here and not in choose(), so -1 or a row past the end gives nullptr.
    return row_ >= 0 && row_ < static_cast<int>(actions.size()) ? actions[static_cast<std::size_t>(row_)] : nullptr;
}

bool KeysDialog::listen() {
    const Action* action = chosen();
    if (!action) return false;
    listening_ = std::string(action->name);
    pressed_.reset();
    tell(changed_);
    return true;
}

bool KeysDialog::answer(InputSource source, std::string name, std::string shown) {
    if (!listening()) return false;
    // An empty name gets a reason of its own, so canKeep() stays false for it.
    std::string why = name.empty() ? "no name" : rebinding_.whyNot(*listening_, source, name);
    if (shown.empty()) shown = name;
    // A further input replaces the one before, so the player can press again after a refusal.
    pressed_ = Pressed{source, std::move(name), std::move(shown), std::move(why)};
    tell(changed_);
    return true;
}

bool KeysDialog::escape() {
    if (!listening()) return false;
    cancel();
    return true;
}

bool KeysDialog::keep() {
    if (!listening() || !canKeep()) return false;
    // Any text returned here ends the attempt, with the answer and the wait left as they were.
    if (!rebinding_.keep(*listening_, pressed_->source, pressed_->name).empty()) return false;
    // Clears the wait before kept_ runs, so that hook finds no input awaited.
    cancel();
    tell(kept_);
    return true;
}

void KeysDialog::cancel() {
    listening_.reset();
    pressed_.reset();
    tell(changed_);
}

void KeysDialog::restoreDefaults() {
    listening_.reset();
    pressed_.reset();
    rebinding_.restoreDefaults();
    tell(changed_);
    tell(kept_);
}

std::string KeysDialog::status() const {
    if (!listening()) return choosing_;
    if (pressed_ && pressed_->name.empty()) return "That key has no name here: press another.";
    return Rebinding::awaiting(*listening_, pressed_ ? pressed_->shown : std::string(),
                               pressed_ ? pressed_->why : std::string());
}

}  // namespace frontend
