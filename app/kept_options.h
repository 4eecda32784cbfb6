// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device window's settings, each linked to the state it sets: the one
// place a setting the window applies is wired, for the program and its tests.
#include "frontend/kept_settings.h"

namespace app {

class Form1;

void linkOptions(frontend::KeptSettings& kept, Form1& form);

}  // namespace app
