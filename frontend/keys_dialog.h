// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course of Keys..., the same in every shell: the player chooses a row,
// asks for its input, presses a key or a pad button and sees at once why it
// cannot have it, keeps it or cancels (Esc cancels too); or restores the
// defaults. A shell shows the rows, the status line and its buttons as this
// says, and hands it the player's choices and inputs; the rules are
// Rebinding's.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/rebinding.h"

namespace frontend {

class KeysDialog {
public:
    // `choosing`: what the status line says while no input is awaited, with
    // the shell's own way of asking for one. `changed`: after each change of
    // what it shows but the chosen row (the shell shows it anew); `kept`:
    // after each change of the bindings (the program uses and keeps them).
    KeysDialog(Rebinding& rebinding, std::string choosing, std::function<void()> changed = {},
               std::function<void()> kept = {});

    // An action and what works it now, as the table shows it.
    struct Row {
        std::string name;
        std::string keys;     // "Return, Enter, Space"
        std::string buttons;  // "a"
        std::string what;
    };
    // The actions, one a row, in the table's order.
    std::vector<Row> rows() const;
    // The row chosen now (-1 or past the rows: none); kept while an input is awaited.
    void choose(int row);
    const Action* chosen() const;

    // The chosen row's action awaits its input, afresh if another did; false,
    // and nothing changes, without one.
    bool listen();
    bool listening() const { return listening_.has_value(); }
    // The action awaiting its input; "" for none.
    std::string listeningTo() const { return listening_.value_or(std::string()); }
    // An input pressed while one is awaited, named as the settings file names
    // it, or "" for a key without a name; `shown` is how the status line names
    // it, when not so. False when none is awaited: the input is not the dialog's.
    bool answer(InputSource source, std::string name, std::string shown = {});
    // Esc: it cancels an awaited input; false when none was (the window then closes).
    bool escape();
    // The answer becomes the action's input; false, and nothing changes, when
    // there is none that may be kept.
    bool keep();
    void cancel();
    void restoreDefaults();

    std::string status() const;
    // The status line tells why an input was refused.
    bool refused() const { return pressed_ && !pressed_->why.empty(); }
    bool canChoose() const { return !listening(); }
    bool canChange() const { return !listening() && chosen(); }
    bool canKeep() const { return pressed_ && pressed_->why.empty(); }
    bool canCancel() const { return listening(); }

private:
    void tell(const std::function<void()>& hook) const {
        if (hook) hook();
    }

    struct Pressed {
        InputSource source;
        std::string name;
        std::string shown;
        std::string why;  // empty when it may be kept
    };

    Rebinding& rebinding_;
    std::string choosing_;
    std::function<void()> changed_;
    std::function<void()> kept_;
    int row_ = -1;
    std::optional<std::string> listening_;  // the action awaiting its input
    std::optional<Pressed> pressed_;
};

}  // namespace frontend
