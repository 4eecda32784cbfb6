// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which keys and pad buttons work the device. Every key the device uses is in
// one table, with its name in the settings file, the code its handlers test
// (game/input.h) and the inputs that work it unless the user binds others.
// Inputs are kept as the toolkit's own codes, which the toolkit's edge
// translates from their names: no toolkit in here.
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

struct DeviceKey {
    std::string_view name;  // in the settings file
    int code;               // game/input.h
    // The defaults, listed as the settings file lists them: the keyboard's
    // keys by their portable names, the pad's buttons by SDL's names.
    std::string_view keys;
    std::string_view padButtons;
};

inline constexpr std::array kDeviceKeys{
    // The pad's left stick works the arrows too (the pads' own code).
    DeviceKey{"Left", game::kVkLeft, "Left", "dpleft"},
    DeviceKey{"Right", game::kVkRight, "Right", "dpright"},
    DeviceKey{"GameA", game::kVkGameA, "A", "a"},
    DeviceKey{"GameB", game::kVkGameB, "B", "b"},
    DeviceKey{"Time", game::kVkTime, "T", "x"},
    DeviceKey{"Reset", game::kVkReset, "R", ""},
    DeviceKey{"Play", game::kVkReturn, "Return, Enter, Space", ""},
    DeviceKey{"Pause", game::kVkPause, "P, Pause", "start"},
    DeviceKey{"Mute", game::kVkMute, "M", ""},
};

// The toolkit's code for an input's name; nothing for a name it does not know.
using InputTranslator = std::function<std::optional<int>(std::string_view name)>;

class InputBindings {
public:
    // The edges' translators; a source without one has nothing bound.
    struct Translators {
        InputTranslator key = {};
        InputTranslator padButton = {};
        // The window's own keys (its menu's, full screen's), as the key
        // translator's codes: they always do their own work, so an entry
        // naming one is refused.
        std::vector<int> windowKeys = {};
    };

    // An entry refused for naming an input that is not its own to take: its
    // device key keeps the defaults of that source.
    struct Refusal {
        std::string_view deviceKey;
        InputSource source;
        std::string why;  // "Pause: Left is Left's key"
    };

    // The default inputs of every device key, through the translators.
    explicit InputBindings(Translators translators);

    // Binds the device key named `deviceKey` to the inputs named in `names`
    // in place of its inputs of that source. Returns the error text and
    // changes nothing when a name is not known or none is given.
    //
    // No input works two device keys, and the window's own keys are never
    // taken. An entry is refused, and its device key keeps its defaults of
    // that source, when it names a window key, or an input another device
    // key has: by that key's own entry, or by default where that key has no
    // entry or its entry was refused. Of two entries naming one input, the
    // one earlier in the table keeps it. So the outcome does not depend on
    // the order of the entries, and a swap (Left=A with GameA=Left) works.
    std::string bind(std::string_view deviceKey, InputSource source, std::span<const std::string> names);

    // The entries refused so far: the keys', then the pad's, in table order.
    const std::vector<Refusal>& refused() const { return refused_; }

    // The inputs that work the device key named `deviceKey` now, its keys
    // first, then its pad's buttons; none for a name not in the table.
    std::vector<Input> inputs(std::string_view deviceKey) const;

    // The device's code for an input; game::kVkOther for an input bound to
    // none, whose release still frees the key latch.
    int deviceKeyCode(Input input) const;

private:
    struct Entry {
        std::vector<Input> inputs;
        std::vector<std::string> names;  // as written, for the messages
        bool refused = false;
    };
    static constexpr std::size_t kSources = 2;

    const InputTranslator& translator(InputSource source) const;
    // Settles the entries against each other and the window keys.
    void settle();

    Translators translators_;
    // Per device key in table order, per source.
    std::vector<std::array<std::vector<Input>, kSources>> defaults_;
    std::vector<std::array<std::optional<Entry>, kSources>> entries_;
    std::vector<std::vector<Input>> bound_;
    std::vector<Refusal> refused_;
};

}  // namespace frontend
