// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/pad_keys.h"

namespace frontend {

// Merges the pads' buttons and sticks into one set of held keys: read() stores a pad's state, and
// report() tells only the differences from the last set.
StickSide stickSide(StickSide was, double x) {
    if (x <= -kStickPushed) return StickSide::Left;
    if (x >= kStickPushed) return StickSide::Right;
    if (x > -kStickBack && x < kStickBack) return StickSide::None;
    // Between the marks the old side stays: -0.3 after Left is still Left, after None still None.
    return was;
}

void PadKeys::read(int pad, std::span<const int> keys, double stickX) {
    Pad& p = pads_[pad];
    p.keys.clear();
    p.keys.insert(keys.begin(), keys.end());
    p.stick = stickSide(p.stick, stickX);
}

void PadKeys::report(const KeyEvent& event) {
    std::set<int> held;
    for (const auto& [id, pad] : pads_) {
        held.insert(pad.keys.begin(), pad.keys.end());
        if (pad.stick != StickSide::None) held.insert(pad.stick == StickSide::Left ? left_ : right_);
    }
    // Releases go out before presses: a stick thrown from left to right lifts one key first.
    for (int key : held_)
        if (!held.contains(key)) event(key, false);
    for (int key : held)
        if (!held_.contains(key)) event(key, true);
    held_ = std::move(held);
}

}  // namespace frontend
