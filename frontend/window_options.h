// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings every shell's device window keeps, linked once: the
// session's (volume, pause on focus loss, mute) and the window's own
// (always on top, full screen), which each shell's window offers by these
// names. Each then takes the file's value at start, keeps every change in
// the file and shows it in the menu.
#include <functional>
#include <utility>

#include "frontend/kept_settings.h"
#include "frontend/session.h"

namespace frontend {

template <typename Window>
void linkWindowOptions(KeptSettings& kept, Session& session, Window& window) {
    kept.link(kVolume, {.current = [&session] { return session.device().volume(); },
                        .apply = [&session](int percent) { session.setVolume(percent); }});
    kept.link(kPauseOnFocusLoss, {.current = [&session] { return session.pauseOnFocusLoss(); },
                                  .apply = [&session](bool on) { session.setPauseOnFocusLoss(on); }});
    // The mute's key and full screen's change them too; the window tells each change.
    kept.link(kMuted, {.current = [&session] { return session.device().muted(); },
                       .apply = [&session](bool on) { session.setMuted(on); },
                       .watch = [&window](std::function<void(bool)> told) { window.onMutedChanged = std::move(told); }});
    kept.link(kAlwaysOnTop, {.current = [&window] { return window.alwaysOnTop(); },
                             .apply = [&window](bool on) { window.setAlwaysOnTop(on); }});
    // Taken again at PLAY, once the window is shown.
    kept.link(kFullScreen,
              {.current = [&window] { return window.fullScreen(); },
               .apply = [&window](bool on) { window.setFullScreen(on); },
               .watch = [&window](std::function<void(bool)> told) { window.onFullScreenChanged = std::move(told); },
               .atStart = false});
}

}  // namespace frontend
