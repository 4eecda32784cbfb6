// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game controllers through SDL's game controller API, their buttons and stick
// turned into the device's key codes (game/input.h): the d-pad and the left
// stick left/right are the arrow keys, the south button GAME A, the east
// button GAME B, the west button TIME, Start the pause. Pads come and go while
// the program runs.
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace drivers {

class SdlSubsystem;

// Which pad button works which device key: the defaults of the device's key
// table (device_keys.cpp) until the settings bind others.
class PadMap {
public:
    PadMap();
    // The device's code for an SDL game controller button; game::kVkOther for none.
    int deviceKeyCode(int sdlButton) const;
    // Binds the device key named `name` to the buttons named in `buttons`
    // (SDL's names: "a", "start", "dpleft"), in place of its own. Returns the
    // error text and changes nothing when a name is not known.
    std::string bind(const std::string& name, const QStringList& buttons);

private:
    std::vector<std::vector<int>> buttons_;  // per device key, in table order
};

class Gamepads {
public:
    // A key of the device went down (true) or up (false).
    using KeyEvent = std::function<void(int deviceKey, bool down)>;

    // Starts SDL's game controller subsystem; without it there is never a pad.
    explicit Gamepads(const PadMap& map = PadMap());
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Takes in the pads added and removed and the state of every pad since
    // the last call, and reports each device key that went down or up. A key
    // held by several inputs (the d-pad and the stick) goes up when the last
    // one lets go; a pad pulled out lets go of everything it held.
    void poll(const KeyEvent& event);
    bool anyAttached() const { return !pads_.empty(); }
    // SDL's instance id of each pad attached.
    std::vector<int> attached() const;
    // The device node SDL reads the pad with this id from (/dev/input/event5),
    // or "" when it has none (SDL's virtual pads).
    static std::string node(int id);

private:
    struct Pad;
    PadMap map_;
    // Before the pads, so SDL's game controllers end after every pad has closed.
    std::unique_ptr<SdlSubsystem> controllers_;
    std::map<int, Pad> pads_;  // by SDL's instance id
    std::set<int> held_;        // device keys down
};

}  // namespace drivers
