// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/held_clock.h"

namespace platform {

Millis HeldClock::runUntil(Millis wall) {
    Millis until = toScheduler(wall);
    Millis due = 0;
    Millis hold = 0;
    // The thread was free until the earliest deadline at the latest: the
    // clock stood still from there.
    if (scheduler_.nextDue(due) && until - due > tolerance_) {
        hold = until - due;
        held_ += hold;
        until = due;
        if (onHold) onHold(hold);
    }
    scheduler_.runUntil(until, TimerScheduler::Catchup::SkipMissed);
    return hold;
}

}  // namespace platform
