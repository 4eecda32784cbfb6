// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the toolkit's key events into what a held key gives the game: one
// key-down, further key-downs for the automatic repeats, and one key-up when
// the key is really let go. Under X11 a held key arrives as release/press
// pairs, not all of them flagged as repeats, so a release is held back for a
// few milliseconds and dropped when a press of the same key follows.
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <set>

namespace drivers {

class KeyRepeatFilter : public QObject {
public:
    static constexpr int kHoldBackMs = 8;

    KeyRepeatFilter();
    // True for a real press, false for a repeat (or a key of another window).
    // `time` is the event's own time in ms (the X server's), 0 when unknown:
    // a press that came well after the held-back release is a new press even
    // when the program was too busy to let the hold-back end first.
    bool press(int key, bool autoRepeat, unsigned long time = 0);
    void release(int key, bool autoRepeat, unsigned long time = 0);
    // The window lost the keyboard: every key still down counts as released,
    // so none stays stuck.
    void focusLost();
    // The key is down (its release not yet passed on).
    bool holds(int key) const { return held_.count(key) != 0; }

    // Each press, the repeats flagged: a command works once per press.
    std::function<void(int key, bool repeat)> keyDown;
    std::function<void(int key)> keyUp;

private:
    void releaseNow(int key);
    std::set<int> held_;
    std::map<int, unsigned long> pendingRelease_;  // key: the release's time
    QTimer holdBack_;
};

}  // namespace drivers
