// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/gamepad.h"

#include <set>
#include <SDL.h>

#include "drivers/sdl_subsystem.h"
#include "game/input.h"

namespace drivers {
namespace {

// The axis' reading all the way right.
constexpr double kAxisTravel = SDL_JOYSTICK_AXIS_MAX;

}  // namespace

std::optional<int> padButton(std::string_view name) {
    // SDL wants a null-terminated string, which a string_view does not promise, hence the copy.
    const int b = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    if (b == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
    return b;
}

std::string padButtonName(int button) {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    // SDL answers null for a code it has no name for, and a std::string must not be built from
    // null.
    return name ? name : "";
}

struct Gamepads::Pad {
    struct Close {
        void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
    };
    std::unique_ptr<SDL_GameController, Close> controller;
    std::set<int> buttons;  // held at the last poll
};

Gamepads::Gamepads(const frontend::InputBindings& bindings)
    : bindings_(bindings), keys_(game::kVkLeft, game::kVkRight), controllers_(std::make_unique<SdlSubsystem>(SDL_INIT_GAMECONTROLLER)) {}

// Defined here, where Pad and SdlSubsystem are complete types; the header only declares them, and
// destroying the members needs both.
Gamepads::~Gamepads() = default;

void Gamepads::poll(const KeyEvent& event, const ButtonDown& buttonDown) {
    if (!controllers_->started()) return;
    // SDL_PeepEvents does not gather events itself, so without this call neither new pads nor
    // fresh button states would arrive.
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_CONTROLLERDEVICEADDED, SDL_CONTROLLERDEVICEREMOVED) > 0) {
        if (e.type == SDL_CONTROLLERDEVICEADDED) {
            // In an added event, which is a device index; in a removed event it is the instance
            // id. The map is therefore keyed by the id asked of the opened controller.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                Pad pad{decltype(Pad::controller)(c)};
                // A pad already open keeps its state; this second handle closes again.
                pads_.try_emplace(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)), std::move(pad));
            }
        } else {
            pads_.erase(e.cdevice.which);
            keys_.remove(e.cdevice.which);
        }
    }
    // The state is read below; the events themselves are not needed.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    for (auto& [id, pad] : pads_) {
        std::vector<int> held;
        for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
            const bool down = SDL_GameControllerGetButton(pad.controller.get(), static_cast<SDL_GameControllerButton>(b));
            // The insert comes before the callback test, so the held set stays right even when
            // nobody listens. It succeeds only on the first poll that finds the button down.
            if (down && pad.buttons.insert(b).second && buttonDown) buttonDown(b);
            if (!down) pad.buttons.erase(b);
            const int key = bindings_.deviceKeyCode({frontend::InputSource::PadButton, b});
            if (key != game::kVkOther && down) held.push_back(key);
        }
        const int x = SDL_GameControllerGetAxis(pad.controller.get(), SDL_CONTROLLER_AXIS_LEFTX);
        // A full right reading of 32767 becomes 1.0, and full left, -32768, falls just below -1.0.
        keys_.read(id, held, x / kAxisTravel);
    }
    // Reported once, after every pad has been read, so that one key held on two pads is judged
    // from both.
    keys_.report(event);
}

std::vector<int> Gamepads::attached() const {
    std::vector<int> ids;
    for (const auto& [id, pad] : pads_) ids.push_back(id);
    return ids;
}

std::string Gamepads::node(int id) {
    const char* path = SDL_JoystickPath(SDL_JoystickFromInstanceID(id));
    return path ? path : "";
}

}  // namespace drivers
