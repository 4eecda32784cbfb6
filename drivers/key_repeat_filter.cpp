// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/key_repeat_filter.h"

#include <Qt>

namespace drivers {

KeyRepeatFilter::KeyRepeatFilter() {
    holdBack_.setSingleShot(true);
    holdBack_.setTimerType(Qt::PreciseTimer);
    connect(&holdBack_, &QTimer::timeout, this, [this] {
        const auto keys = pendingRelease_;
        for (const auto& [key, time] : keys) releaseNow(key);
    });
}

bool KeyRepeatFilter::press(int key, bool autoRepeat, unsigned long time) {
    // A repeat of a key first pressed in another window (Return held on the
    // splash window, which PLAY then hides) is not this window's press.
    if (autoRepeat && !held_.count(key)) return false;
    // A repeat's release and press carry one time; a press later than the
    // hold-back followed a real release that waited behind a long paint.
    if (const auto pending = pendingRelease_.find(key);
        pending != pendingRelease_.end() && time != 0 && pending->second != 0 && time > pending->second + kHoldBackMs) {
        releaseNow(key);
    }
    // A press right after a held-back release of the same key is a repeat:
    // the release never happened for the game.
    pendingRelease_.erase(key);
    const bool first = held_.insert(key).second;
    if (keyDown) keyDown(key, !first);
    return first;
}

void KeyRepeatFilter::release(int key, bool autoRepeat, unsigned long time) {
    if (autoRepeat || !held_.count(key)) return;
    pendingRelease_[key] = time;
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

}  // namespace drivers
