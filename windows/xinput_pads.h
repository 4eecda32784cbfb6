// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pads through XInput, turned into the device's keys as on Linux: the d-pad
// and the buttons by the [Pad] bindings (by SDL's names where XInput has the
// same button), the left stick as the arrows. Up to four pads, by XInput's
// place numbers; a pad pulled out lets go of everything it held. XInput is
// read through a PadReader, so that a test can feed it states.
#include <windows.h>
#include <xinput.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/input_bindings.h"
#include "frontend/pad_keys.h"

namespace windows {

// The pads' edge of the input bindings: XInput's button (its bit in
// wButtons) named `name` as SDL names it ("a", "start", "dpleft"); nothing
// for a name XInput has no button for.
std::optional<int> xinputButton(std::string_view name);
// The name of an XInput button, as the settings file writes it.
std::string xinputButtonName(int button);

// The state of the pad at a place (0 to 3), or nothing where none is plugged in.
using PadReader = std::function<std::optional<XINPUT_GAMEPAD>(DWORD place)>;

// XInputGetState from xinput1_4.dll, else xinput9_1_0.dll, loaded at run time
// so the program starts without either; without both there is never a pad.
// It stays loaded until the process ends: XInput's own thread may still be
// reading the pads, and unloading it under that thread stalls the exit.
class XInputLibrary {
public:
    XInputLibrary();
    XInputLibrary(const XInputLibrary&) = delete;
    XInputLibrary& operator=(const XInputLibrary&) = delete;

    bool loaded() const { return getState_ != nullptr; }
    PadReader reader() const;

private:
    using GetState = DWORD(WINAPI*)(DWORD, XINPUT_STATE*);
    GetState getState_ = nullptr;
};

class XInputPads {
public:
    // A key of the device went down (true) or up (false).
    using KeyEvent = std::function<void(int deviceKey, bool down)>;
    // A pad's button went down, by its code: whatever it is bound to.
    using ButtonDown = std::function<void(int button)>;

    static constexpr DWORD kPlaces = XUSER_MAX_COUNT;

    XInputPads(const frontend::InputBindings& bindings, PadReader read);

    // Reads every place and reports each device key that went down or up
    // since the last call; a button newly down goes to `buttonDown` too.
    // Returns whether any pad is plugged in.
    bool poll(const KeyEvent& event, const ButtonDown& buttonDown = {});
    void setBindings(const frontend::InputBindings& bindings) { bindings_ = bindings; }

private:
    frontend::InputBindings bindings_;
    PadReader read_;
    frontend::PadKeys keys_;
    std::map<DWORD, WORD> held_;  // the buttons of each pad plugged in, at the last poll
};

}  // namespace windows
