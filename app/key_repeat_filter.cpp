// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/key_repeat_filter.h"

#include <Qt>

namespace app {

KeyRepeatFilter::KeyRepeatFilter() {
    holdBack_.setSingleShot(true);
    holdBack_.setTimerType(Qt::PreciseTimer);
    connect(&holdBack_, &QTimer::timeout, this, [this] {
        const auto keys = pendingRelease_;
        for (int key : keys) releaseNow(key);
    });
}

bool KeyRepeatFilter::press(int key, bool autoRepeat) {
    // A repeat of a key first pressed in another window (Return held on the
    // splash window, which PLAY then hides) is not this window's press.
    if (autoRepeat && !held_.count(key)) return false;
    // A press right after a held-back release of the same key is a repeat:
    // the release never happened for the game.
    pendingRelease_.erase(key);
    const bool first = held_.insert(key).second;
    if (keyDown) keyDown(key);
    return first;
}

void KeyRepeatFilter::release(int key, bool autoRepeat) {
    if (autoRepeat || !held_.count(key)) return;
    pendingRelease_.insert(key);
    holdBack_.start(kHoldBackMs);
}

void KeyRepeatFilter::focusLost() {
    const auto keys = held_;
    for (int key : keys) releaseNow(key);
}

void KeyRepeatFilter::releaseNow(int key) {
    pendingRelease_.erase(key);
    if (!held_.erase(key)) return;
    if (keyUp) keyUp(key);
}

}  // namespace app
