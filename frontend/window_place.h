// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a remembered window place is still one the user can reach: the
// screens may have changed since (a monitor unplugged, a smaller resolution).
#include <span>

#include "lcd/catalogue.h"

namespace frontend {

// Enough of `window` lies on one screen's free area to be seen and dragged
// back: a corner of at least kReachable pixels each way (less for a smaller window).
inline constexpr int kReachable = 48;
bool reachable(const lcd::Rect& window, std::span<const lcd::Rect> screens);

}  // namespace frontend
