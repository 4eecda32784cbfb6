// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the desktop keeps the user's pictures, for the screenshots.
#include <QStringList>

namespace drivers {

// The folder `xdg-user-dir PICTURES` names, when it is one, then the home
// folder, to be tried in that order (a read-only pictures folder passes to
// the home folder). None without a home folder: HOME unset is no licence to
// write at the root.
QStringList picturesFolders();

}  // namespace drivers
