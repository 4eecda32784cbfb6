// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/virtual_pad.h"

namespace testing_support {

VirtualPad::VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    // A game controller with every button and axis in SDL's own order, so
    // SDL maps button b of the joystick to controller button b.
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "virtual pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return;
    joystick_ = SDL_JoystickOpen(index);
    if (!joystick_) SDL_JoystickDetachVirtual(index);
}

VirtualPad::~VirtualPad() { detach(); }

int VirtualPad::id() const { return joystick_ ? SDL_JoystickInstanceID(joystick_) : -1; }

void VirtualPad::detach() {
    if (!joystick_) return;
    // Its index moves as other pads come and go; its id does not.
    const int id = this->id();
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) != id) continue;
        SDL_JoystickDetachVirtual(i);
        return;
    }
}

void VirtualPad::button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, b, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualPad::stick(int x) {
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
}

}  // namespace testing_support
