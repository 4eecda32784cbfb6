// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the desktop keeps the user's pictures, for the screenshots.
#include <QString>

namespace drivers {

// The folder `xdg-user-dir PICTURES` names, when it is one; else the home
// folder. Empty when there is neither.
QString picturesFolder();

}  // namespace drivers
