// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game controllers through SDL's game controller API, their buttons and stick
// turned into the device's key codes (game/input.h): the d-pad and the left
// stick left/right are the arrow keys, the south button GAME A, the east
// button GAME B, the west button TIME, Start the pause. Pads come and go while
// the program runs.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/input_bindings.h"
#include "frontend/pad_keys.h"

namespace drivers {

class SdlSubsystem;

// The pads' edge of the input bindings: SDL's game controller button named
// `name` ("a", "start", "dpleft"); nothing for a name SDL does not know.
std::optional<int> padButton(std::string_view name);
// SDL's name of a game controller button, as the settings file writes it.
std::string padButtonName(int button);

class Gamepads {
public:
    // A key of the device went down (true) or up (false).
    using KeyEvent = std::function<void(int deviceKey, bool down)>;
    // A pad's button went down, by SDL's code: whatever it is bound to.
    using ButtonDown = std::function<void(int button)>;

    // Starts SDL's game controller subsystem; without it there is never a pad.
    explicit Gamepads(const frontend::InputBindings& bindings = frontend::InputBindings({.padButton = padButton}));
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Takes in the pads added and removed and the state of every pad since
    // the last call, and reports each device key that went down or up. A key
    // held by several inputs (the d-pad and the stick) goes up when the last
    // one lets go; a pad pulled out lets go of everything it held.
    void poll(const KeyEvent& event, const ButtonDown& buttonDown = {});
    // The player changed the bindings.
    void setBindings(const frontend::InputBindings& bindings) { bindings_ = bindings; }
    bool anyAttached() const { return !pads_.empty(); }
    // SDL's instance id of each pad attached.
    std::vector<int> attached() const;
    // The device node SDL reads the pad with this id from (/dev/input/event5),
    // or "" when it has none (SDL's virtual pads).
    static std::string node(int id);

private:
    struct Pad;
    frontend::InputBindings bindings_;
    frontend::PadKeys keys_;
    // Before the pads, so SDL's game controllers end after every pad has closed.
    std::unique_ptr<SdlSubsystem> controllers_;
    std::map<int, Pad> pads_;  // by SDL's instance id
};

}  // namespace drivers
