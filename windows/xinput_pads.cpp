// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/xinput_pads.h"

#include <array>
#include <utility>
#include <vector>

#include "game/input.h"

namespace windows {
namespace {

// XInput's buttons by the names SDL gives the same buttons. XInput has no
// guide button, and its triggers are axes, as SDL's are.
constexpr std::array<std::pair<std::string_view, WORD>, 14> kButtons{{
    {"a", XINPUT_GAMEPAD_A},
    {"b", XINPUT_GAMEPAD_B},
    {"x", XINPUT_GAMEPAD_X},
    {"y", XINPUT_GAMEPAD_Y},
    {"back", XINPUT_GAMEPAD_BACK},
    {"start", XINPUT_GAMEPAD_START},
    {"leftstick", XINPUT_GAMEPAD_LEFT_THUMB},
    {"rightstick", XINPUT_GAMEPAD_RIGHT_THUMB},
    {"leftshoulder", XINPUT_GAMEPAD_LEFT_SHOULDER},
    {"rightshoulder", XINPUT_GAMEPAD_RIGHT_SHOULDER},
    {"dpup", XINPUT_GAMEPAD_DPAD_UP},
    {"dpdown", XINPUT_GAMEPAD_DPAD_DOWN},
    {"dpleft", XINPUT_GAMEPAD_DPAD_LEFT},
    {"dpright", XINPUT_GAMEPAD_DPAD_RIGHT},
}};

// The stick's reading all the way right.
constexpr double kAxisTravel = 32767.0;

}  // namespace

std::optional<int> xinputButton(std::string_view name) {
    for (const auto& [named, bit] : kButtons)
        if (named == name) return bit;
    return std::nullopt;
}

std::string xinputButtonName(int button) {
    for (const auto& [named, bit] : kButtons)
        if (bit == button) return std::string(named);
    return {};
}

XInputLibrary::XInputLibrary() {
    for (const wchar_t* name : {L"xinput1_4.dll", L"xinput9_1_0.dll"}) {
        // Looks in the system directory alone, so a library of the same name beside the program is
        // not loaded.
        HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!module) continue;
        getState_ = reinterpret_cast<GetState>(reinterpret_cast<void*>(GetProcAddress(module, "XInputGetState")));
        // Returning here keeps the module loaded. One without the function is freed and the next
        // name tried.
        if (getState_) return;
        FreeLibrary(module);
    }
}

PadReader XInputLibrary::reader() const {
    // The function pointer is copied into the reader, which therefore does not depend on this
    // object's lifetime.
    return [getState = getState_](DWORD place) -> std::optional<XINPUT_GAMEPAD> {
        XINPUT_STATE state{};
        if (!getState || getState(place, &state) != ERROR_SUCCESS) return std::nullopt;
        return state.Gamepad;
    };
}

XInputPads::XInputPads(const frontend::InputBindings& bindings, PadReader read)
    : bindings_(bindings), read_(std::move(read)), keys_(game::kVkLeft, game::kVkRight) {}

// Goes through the places in turn, compares each pad's buttons with those in held_ and hands its
// bound keys and stick to keys_. The device's key events are reported together after the last
// place, while buttonDown is called during the reading.
bool XInputPads::poll(const KeyEvent& event, const ButtonDown& buttonDown) {
    for (DWORD place = 0; place < kPlaces; ++place) {
        const std::optional<XINPUT_GAMEPAD> pad = read_(place);
        if (!pad) {
            // Only a pad present at the last poll has an entry to erase, so its removal is passed
            // on once.
            if (held_.erase(place)) keys_.remove(static_cast<int>(place));
            continue;
        }
        // A pad just plugged in gets an entry of 0, so buttons already pressed on it count as
        // newly down.
        const WORD was = held_[place];
        std::vector<int> keys;
        for (const auto& [name, bit] : kButtons) {
            if (!(pad->wButtons & bit)) continue;
            // With A held before (0x1000) and A and B now (0x3000), just B is passed on, even if
            // it is bound to no device key.
            if (!(was & bit) && buttonDown) buttonDown(bit);
            const int key = bindings_.deviceKeyCode({frontend::InputSource::PadButton, bit});
            if (key != game::kVkOther) keys.push_back(key);
        }
        held_[place] = pad->wButtons;
        // Scales the stick to about -1 to 1; the far left, -32768, comes out slightly beyond -1.
        keys_.read(static_cast<int>(place), keys, pad->sThumbLX / kAxisTravel);
    }
    keys_.report(event);
    // A pad with nothing pressed still has an entry, holding 0, so held_ is empty only when no pad
    // is plugged in.
    return !held_.empty();
}

}  // namespace windows
