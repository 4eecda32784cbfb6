// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which keys and pad buttons work the device and the window. Every key the
// device uses and every command key of a window is in one table, with its
// name in the settings file, the code the device's handlers test
// (game/input.h) or the shell's command, and the inputs that work it unless
// the user binds others. Inputs are kept as the toolkit's own codes, which
// the toolkit's edge translates from their names: no toolkit in here.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/input.h"

namespace frontend {

enum class InputSource { Key, PadButton };

// One input of a source, by the toolkit's code for it.
struct Input {
    InputSource source;
    int code;
    bool operator==(const Input&) const = default;
};

// Held with a key, Ctrl makes a combination of its own: the zoom's keys. The
// bit lies above every toolkit's key codes; a shell adds it to the key's code.
inline constexpr int kCtrl = 1 << 28;

// What a window does for a command key; the device's keys are none of these.
enum class Command { None, FullScreen, Screenshot, ZoomIn, ZoomOut, ZoomReset, About, Readme, Whatsnew, Manual, Exit };

struct Action {
    std::string_view name;  // in the settings file
    int code;               // game/input.h; kVkOther for a window's command
    std::string_view what;  // what it does, for the lists of keys
    // The defaults, listed as the settings file lists them: the keyboard's
    // keys by their portable names ("Ctrl+" before a combination), the pad's
    // buttons by SDL's names.
    std::string_view keys;
    std::string_view padButtons;
    Command command = Command::None;
    // The menu's own shortcuts stay as they are: no entry binds them, and
    // no other entry takes their keys.
    bool rebindable = true;
};

inline constexpr std::array kActions{
    // The pad's left stick works the arrows too (the pads' own code).
    Action{"Left", game::kVkLeft, "moves the boats one place to the left", "Left", "dpleft"},
    Action{"Right", game::kVkRight, "moves the boats one place to the right", "Right", "dpright"},
    Action{"GameA", game::kVkGameA, "GAME A: hold to see the best score, release to start", "A", "a"},
    Action{"GameB", game::kVkGameB, "GAME B: hold to see the best score, release to start", "B", "b"},
    Action{"Time", game::kVkTime, "TIME: release to show the time of day, hold for the alarm", "T", "x"},
    Action{"Reset", game::kVkReset, "ACL, the reset hole: stops everything, lights every segment", "R", ""},
    Action{"Play", game::kVkReturn, "PLAY: leaves the splash, opens the closed case", "Return, Enter, Space", ""},
    Action{"Pause", game::kVkPause, "pauses a running game, and resumes it", "P, Pause", "start"},
    Action{"Mute", game::kVkMute, "mutes and unmutes the sound", "M", ""},
    Action{"FullScreen", game::kVkOther, "full screen; Esc leaves it first", "F11", "", Command::FullScreen},
    Action{"Screenshot", game::kVkOther, "the device as shown, saved as a PNG among the pictures", "F12, Print", "",
           Command::Screenshot},
    // Plus (+) is Shift and the = key: with Ctrl alone it comes as =.
    Action{"ZoomIn", game::kVkOther, "the next zoom step, as the screen allows (or Ctrl and the wheel)", "Ctrl++, Ctrl+=",
           "", Command::ZoomIn},
    Action{"ZoomOut", game::kVkOther, "the zoom step before (or Ctrl and the wheel)", "Ctrl+-", "", Command::ZoomOut},
    Action{"ZoomReset", game::kVkOther, "back to 100 %", "Ctrl+0", "", Command::ZoomReset},
    Action{"About", game::kVkOther, "the menu's About...", "F1", "", Command::About, false},
    Action{"Readme", game::kVkOther, "the menu's readme", "F2", "", Command::Readme, false},
    Action{"Whatsnew", game::kVkOther, "the menu's what's new", "F3", "", Command::Whatsnew, false},
    Action{"Manual", game::kVkOther, "the menu's manual", "F4", "", Command::Manual, false},
    Action{"Exit", game::kVkOther, "the menu's Exit", "Escape", "", Command::Exit, false},
};

// Every command of the table, for a shell that carries out all.
std::vector<Command> everyCommand();

// The row of an action by its name, or of a command; none when not in the table.
const Action* actionNamed(std::string_view name);
const Action* actionFor(Command command);

// The toolkit's code for an input's name; nothing for a name it does not know.
using InputTranslator = std::function<std::optional<int>(std::string_view name)>;

class InputBindings {
public:
    // The edges' translators; a source without one has nothing bound.
    struct Translators {
        InputTranslator key = {};
        InputTranslator padButton = {};
        // The commands the shell carries out; the others' rows have no
        // inputs and take no entry.
        std::vector<Command> commands = {};
    };

    // An entry refused for naming an input that is not its own to take: its
    // device key keeps the defaults of that source.
    struct Refusal {
        std::string_view deviceKey;
        InputSource source;
        std::string why;  // "Pause: Left is Left's key"
    };

    // The default inputs of every action, through the translators.
    explicit InputBindings(Translators translators);

    // Binds the device key named `deviceKey` to the inputs named in `names`
    // in place of its inputs of that source. Returns the error text and
    // changes nothing when a name is not known or none is given.
    //
    // No input works two actions, and the keys of the actions that cannot
    // be rebound are never taken. An entry is refused, and its action keeps
    // its defaults of that source, when it names such a key, or an input
    // another action has: by that key's own entry, or by default where that key has no
    // entry or its entry was refused. Of two entries naming one input, the
    // one earlier in the table keeps it. So the outcome does not depend on
    // the order of the entries, and a swap (Left=A with GameA=Left) works.
    std::string bind(std::string_view deviceKey, InputSource source, std::span<const std::string> names);

    // Why the input named `name` of `source` may not work the action named
    // `action` in place of its inputs of that source, said as a refusal
    // says it ("J is bound to GameA already", "F1 is the window's own
    // key", "not a key: F99"); empty when it may.
    std::string whyNot(std::string_view action, InputSource source, std::string_view name) const;

    // The entries refused so far: the keys', then the pad's, in table order.
    const std::vector<Refusal>& refused() const { return refused_; }

    // The inputs that work the device key named `deviceKey` now, its keys
    // first, then its pad's buttons; none for a name not in the table.
    std::vector<Input> inputs(std::string_view deviceKey) const;

    // The names of the inputs of one source that work an action now, as
    // the table or the entry gives them; none for a name not in the table.
    std::vector<std::string> names(std::string_view name, InputSource source) const;

    // The action an input works, none for an input bound to none. A key
    // held with Ctrl works a combination bound to it, else the key's own
    // action, as if Ctrl were not held.
    const Action* actionOf(Input input) const;

    // The device's code for an input; game::kVkOther for an input bound to
    // none or to a window's command, whose release still frees the key latch.
    int deviceKeyCode(Input input) const;

    // Whether the shell carries out the action: a device key, or one of its commands.
    bool offers(const Action& action) const;

private:
    struct Entry {
        std::vector<Input> inputs;
        std::vector<std::string> names;  // as written, for the messages
        bool refused = false;
    };
    static constexpr std::size_t kSources = 2;

    // A name through its source's translator: a key's "Ctrl+" too.
    std::optional<int> translate(InputSource source, std::string_view name) const;
    // Settles the entries against each other and the window keys.
    void settle();

    Translators translators_;
    // Per device key in table order, per source.
    std::vector<std::array<std::vector<Input>, kSources>> defaults_;
    std::vector<std::array<std::vector<std::string>, kSources>> defaultNames_;
    std::vector<std::array<std::optional<Entry>, kSources>> entries_;
    std::vector<std::vector<Input>> bound_;
    std::vector<Refusal> refused_;
};

}  // namespace frontend
