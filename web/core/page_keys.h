// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's Keys...: the bindings the player chose, kept in the page's
// storage as a settings text and read at the start, by the same rules as
// the desktop's settings file (frontend/rebinding.h).
#include <string>
#include <string_view>
#include <vector>

#include "frontend/rebinding.h"

namespace web {

class PageKeys {
public:
    // The text the page kept; empty for none.
    explicit PageKeys(const std::string& stored);
    // Where the page keeps it.
    static std::string storageKey() { return "kestrune.keys"; }
    // A pad's button by its standard index, as Keys... names it.
    static std::string buttonName(int button);

    struct Row {
        std::string name;
        std::string what;
        std::string keys;     // "Return, Enter, Space"
        std::string buttons;  // "a"
    };
    // Each action the player may bind on the page, with what works it now.
    std::vector<Row> rows() const;
    // As frontend::Rebinding's, a pad's button by its standard index.
    std::string whyNotKey(const std::string& action, const std::string& key) const;
    std::string whyNotButton(const std::string& action, int button) const;
    std::string keepKey(const std::string& action, const std::string& key);
    std::string keepButton(const std::string& action, int button);
    void restoreDefaults() { rebinding_.restoreDefaults(); }
    // What the dialog says while `action` awaits its input (frontend::Rebinding::awaiting).
    std::string status(const std::string& action, const std::string& input, const std::string& why) const;
    // The text to keep.
    const std::string& text() const { return rebinding_.text(); }
    // The action a key works, "" for none: the splash's PLAY before any device is on.
    std::string actionOfKey(const std::string& key) const;
    const frontend::InputBindings& bindings() const { return rebinding_.bindings(); }

private:
    frontend::Rebinding rebinding_;
};

}  // namespace web
