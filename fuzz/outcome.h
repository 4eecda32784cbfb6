// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libjpeg, Qt's image readers and SDL_mixer come from the system and are not
// instrumented, so the fuzzer cannot see which paths an input takes through
// them. What the input led to stands in for it: each distinct outcome (an
// error text, the kind and size class of a picture) counts as coverage of its
// own, and inputs that reach a new one are kept and mutated further.
#include <cstdint>
#include <string_view>

namespace fuzzing {
namespace {

__attribute__((section("__libfuzzer_extra_counters"))) std::uint8_t outcomes[8192];

inline void noteOutcome(std::string_view what) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (char c : what) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    outcomes[h % sizeof outcomes] = 1;
}

// 0 for 0, else the number of binary digits, so sizes fall into a few classes.
inline int sizeClass(long v) {
    int c = 0;
    for (; v > 0; v >>= 1) ++c;
    return c;
}

}  // namespace
}  // namespace fuzzing
