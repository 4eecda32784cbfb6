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

void KeyRepeatFilter::press(int key, bool /*autoRepeat*/) {
    // A press right after a held-back release of the same key is a repeat:
    // the release never happened for the game.
    pendingRelease_.erase(key);
    held_.insert(key);
    if (keyDown) keyDown(key);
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

int virtualKeyCode(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // 'A'..'Z' share their codes
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Tab: return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Space: return 32;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return 46;
        default: return 0;
    }
}

}  // namespace app
