// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pads' inputs as the keys they hold, the same in every shell: each pad's
// left stick is an arrow, and every input of every pad is merged, so that a
// key held by several (the d-pad and the stick, two pads) goes down with the
// first and up when the last lets go. The keys are the shell's to choose: the
// desktop's are the device's, the page's the standard pad's buttons.
#include <functional>
#include <map>
#include <set>
#include <span>

namespace frontend {

// The stick counts as pushed past the first mark and as back once inside the
// second, so a stick resting near the mark does not chatter. In fractions of
// the stick's travel; SDL's axis reads 16000 and 8000 of 32767 there.
inline constexpr double kStickPushed = 16000.0 / 32767.0;
inline constexpr double kStickBack = 8000.0 / 32767.0;

enum class StickSide { None, Left, Right };

// The side a stick at `x` (-1 all the way left, +1 right) holds, having held `was`.
StickSide stickSide(StickSide was, double x);

class PadKeys {
public:
    using KeyEvent = std::function<void(int key, bool down)>;

    // `left` and `right`: the keys the stick holds on its sides.
    PadKeys(int left, int right) : left_(left), right_(right) {}

    // A pad's state now, by the shell's id for it: the keys its buttons hold
    // and its stick's x.
    void read(int pad, std::span<const int> keys, double stickX);
    // A pad pulled out lets go of everything it held.
    void remove(int pad) { pads_.erase(pad); }
    // Reports each key that went down or up since the last report.
    void report(const KeyEvent& event);

private:
    struct Pad {
        std::set<int> keys;
        StickSide stick = StickSide::None;
    };
    int left_;
    int right_;
    std::map<int, Pad> pads_;
    std::set<int> held_;
};

}  // namespace frontend
