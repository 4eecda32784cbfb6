// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's Keys...: the bindings the player chose, kept in the page's
// storage as a settings text and read at the start, by the same rules as
// the desktop's settings file (frontend/rebinding.h).
#include <string>
#include <vector>

#include "frontend/keys_dialog.h"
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

    PageKeys(const PageKeys&) = delete;
    PageKeys& operator=(const PageKeys&) = delete;

    using Row = frontend::KeysDialog::Row;
    // Each action the player may bind on the page, with what works it now.
    std::vector<Row> rows() const { return dialog_.rows(); }

    // The dialog (frontend::KeysDialog): a row is asked for by its action's
    // name, a pad's button answers by its standard index.
    bool listen(const std::string& action);
    std::string listeningTo() const { return dialog_.listeningTo(); }
    bool answerKey(const std::string& key) { return dialog_.answer(frontend::InputSource::Key, key); }
    bool answerButton(int button);
    bool escape() { return dialog_.escape(); }
    bool keep() { return dialog_.keep(); }
    void cancel() { dialog_.cancel(); }
    void restoreDefaults() { dialog_.restoreDefaults(); }
    std::string status() const { return dialog_.status(); }
    bool refused() const { return dialog_.refused(); }
    bool canKeep() const { return dialog_.canKeep(); }
    bool canCancel() const { return dialog_.canCancel(); }

    // The text to keep.
    const std::string& text() const { return rebinding_.text(); }
    // The action a key works, "" for none: the splash's PLAY before any device is on.
    std::string actionOfKey(const std::string& key) const;
    const frontend::InputBindings& bindings() const { return rebinding_.bindings(); }

private:
    frontend::Rebinding rebinding_;
    frontend::KeysDialog dialog_;
};

}  // namespace web
