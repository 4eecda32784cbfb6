#include "app/device_keys.h"

#include <Qt>

#include "game/input.h"

namespace app {
namespace {

struct KeyBinding {
    int qtKey;
    int deviceKey;
};

constexpr KeyBinding kDeviceKeys[] = {
    {Qt::Key_Left, game::kVkLeft},
    {Qt::Key_Right, game::kVkRight},
};

}  // namespace

int deviceKeyCode(int qtKey) {
    for (const KeyBinding& binding : kDeviceKeys)
        if (binding.qtKey == qtKey) return binding.deviceKey;
    return game::kVkOther;
}

}  // namespace app
