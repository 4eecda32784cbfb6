// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/kept_options.h"

namespace windows {

void linkOptions(frontend::KeptSettings& kept, DeviceForm& form) {
    frontend::Session& session = form.session();
    kept.link(frontend::kVolume, {.current = [&session] { return session.device().volume(); },
                                  .apply = [&session](int percent) { session.setVolume(percent); }});
    kept.link(frontend::kPauseOnFocusLoss, {.current = [&session] { return session.pauseOnFocusLoss(); },
                                            .apply = [&session](bool on) { session.setPauseOnFocusLoss(on); }});
    // The mute's key and full screen's change them too; the window tells each change.
    kept.link(frontend::kMuted,
              {.current = [&session] { return session.device().muted(); },
               .apply = [&session](bool on) { session.setMuted(on); },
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

}  // namespace windows
