// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/kept_options.h"

#include "app/form1.h"

namespace app {

void linkOptions(frontend::KeptSettings& kept, Form1& form) {
    device::DeviceWindow& device = form.deviceWindow();
    kept.link(frontend::kVolume, {.current = [&device] { return device.volume(); },
                                  .apply = [&device](int percent) { device.setVolume(percent); }});
    kept.link(frontend::kPauseOnFocusLoss, {.current = [&form] { return form.pauseOnFocusLoss(); },
                                            .apply = [&form](bool on) { form.setPauseOnFocusLoss(on); }});
    // The mute's key and full screen's change them too; the window tells each change.
    kept.link(frontend::kMuted, {.current = [&device] { return device.muted(); },
                                 .apply = [&form](bool on) { form.setMuted(on); },
                                 .watch = [&form](std::function<void(bool)> told) { form.onMutedChanged = std::move(told); }});
    kept.link(frontend::kAlwaysOnTop, {.current = [&form] { return form.alwaysOnTop(); },
                                       .apply = [&form](bool on) { form.setAlwaysOnTop(on); }});
    // Taken again at PLAY, once the window is shown.
    kept.link(frontend::kFullScreen,
              {.current = [&form] { return form.fullScreen(); },
               .apply = [&form](bool on) { form.setFullScreen(on); },
               .watch = [&form](std::function<void(bool)> told) { form.onFullScreenChanged = std::move(told); },
               .atStart = false});
}

}  // namespace app
