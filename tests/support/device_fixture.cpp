// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/device_fixture.h"

namespace testing_support {

// Wires the fakes into a device window and plays mouse input on it at item centres. The references
// and the clock reach into the form's device, so the form must be built before them.
DeviceHarness::DeviceHarness()
    : form(game::Collaborators{audio, store, time, errors}, window),
      d(form.device()),
      s(form.device().state),
      screen(form.device().screen),
      clock(form.device().scheduler) {}

void DeviceHarness::start() {
    form.FormCreate();
    form.Puls_PlayClick(1920, 1080);
    click(lcd::Item::Im_Front);
}

namespace {
std::pair<int, int> centreOf(lcd::Item item) {
    // Halves round down: left 10 and width 5 give 12.
    const auto& r = lcd::info(item).rect;
    return {r.left + r.width / 2, r.top + r.height / 2};
}
}  // namespace

void DeviceHarness::press(lcd::Item item, game::MouseButton b) {
    auto [x, y] = centreOf(item);
    form.mouseDown(x, y, b);
}

void DeviceHarness::release(lcd::Item item, game::MouseButton b) {
    auto [x, y] = centreOf(item);
    form.mouseUp(x, y, b, false);
}

}  // namespace testing_support
