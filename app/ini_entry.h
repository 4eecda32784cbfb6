// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes one entry of an INI settings file and leaves every other line as it
// was: QSettings would rewrite the whole file and drop the user's comments.
#include <QString>

#include <string>

namespace app {

// Sets `key` in `[group]` to `value`, adding the entry or the group where
// there is none, and replaces the file in one step. On failure the file is
// unchanged and `error` says why.
bool writeIniEntry(const QString& path, const QString& group, const QString& key, const QString& value,
                   std::string& error);

}  // namespace app
