// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock the tests set by hand.
#include "platform/time_source.h"

namespace testing_support {

class FixedTimeSource final : public platform::TimeSource {
public:
    platform::TimeOfDay local;
    platform::TimeOfDay utc;
    platform::TimeOfDay localTime() const override { return local; }
    platform::TimeOfDay utcTime() const override { return utc; }
};

}  // namespace testing_support
