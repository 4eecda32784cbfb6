// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's shared pseudo-random generator. Its exact sequence matters: the
// spawns and the smoke follow from it, so it is a 32-bit linear congruential
// generator with the result taken from the high half of state * n.
#include <cstdint>

namespace platform {

class Random {
public:
    // A whole number from 0 to n - 1 (n > 0).
    std::uint32_t next(std::uint32_t n) {
        state_ = state_ * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * n) >> 32);
    }
    void reseed(std::uint32_t seed) { state_ = seed; }
    std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_ = 0;
};

}  // namespace platform
