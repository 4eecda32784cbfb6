// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys as the how-to texts list them (the readme, the manual, the
// manual page), made from the one table of keys: a line "[keys]" in such a
// text becomes a row per key the player may bind in that shell, its
// default keys and what it does. So a new key, or a key's new default, is
// told everywhere at once.
#include <string>
#include <string_view>

#include "frontend/shell_text.h"

namespace frontend {

enum class ListForm {
    Text,  // the readme: keys in a column, what they do wrapped beside them
    Roff,  // the manual page: a tagged paragraph per key
    Html,  // the manual: a table row per key
    Help,  // --help: every key, the menu's own too, by its name in the settings file
};

// The list alone.
std::string keyList(Shell shell, ListForm form);
// The text with its lines "[keys]" replaced by the list.
std::string withKeyList(std::string_view text, Shell shell, ListForm form);

}  // namespace frontend
