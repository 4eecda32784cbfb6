// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game controller of SDL's own, with no hardware behind it: its buttons and
// stick are set by the program. The tests plug pads in and out with it, and
// the measurement build presses its buttons from a script. SDL's joystick
// subsystem must be running (Gamepads starts it).
#include <SDL.h>

namespace testing_support {

class VirtualPad {
public:
    // Plugged in at once; joystick() is null when SDL refused it.
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    SDL_Joystick* joystick() const { return joystick_; }
    // SDL's instance id of the pad, as Gamepads knows it.
    int id() const;
    // Pulled out; nothing more is done with it.
    void detach();

    // Seen by SDL at its next update.
    void button(SDL_GameControllerButton b, bool down);
    void stick(int x);

private:
    SDL_Joystick* joystick_ = nullptr;
};

}  // namespace testing_support
