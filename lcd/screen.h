// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the device window shows: the visible flag of every item and the glyph
// assigned to each digit slot. A segment's visible flag is the only record of
// whether it is dark, so the game reads its state back from here.
#include <array>
#include <optional>
#include <string>

#include "lcd/catalogue.h"
#include "lcd/tables.h"

namespace lcd {

// Told of every item whose look changed, so the view repaints just its rectangle.
class ScreenListener {
public:
    virtual ~ScreenListener() = default;
    virtual void itemChanged(Item item) = 0;
};

class Screen {
public:
    Screen();

    bool visible(Item item) const { return visible_[slot(item)]; }
    void setVisible(Item item, bool on);
    void show(Item item) { setVisible(item, true); }
    void hide(Item item) { setVisible(item, false); }
    // `to` takes the visibility of `from`; then `from` is hidden. The move of
    // a figure one step along its path.
    void moveDown(Item to, Item from) {
        setVisible(to, visible(from));
        hide(from);
    }

    // Digit slots (kDigitSlots) hold the picture of a glyph (kDigits), or no
    // picture: a visible slot with no picture draws nothing.
    std::optional<int> slotGlyph(int p) const;
    void setSlotGlyph(int p, std::optional<int> digit);
    // The item whose picture a visible item shows: its own, or a slot's
    // glyph; nothing for a hidden item or a slot with no picture. Every
    // shell draws through this.
    std::optional<Item> pictureOf(Item item) const;

    void setListener(ScreenListener* listener) { listener_ = listener; }

    // A compact text of what is lit, for tests that compare whole screens:
    // the names of the visible two-colour segments in drawing order, then the
    // digits ("_" for a blank slot, "." for a hidden one).
    std::string dump() const;
    std::string digits() const;

private:
    static std::size_t slot(Item item) { return static_cast<std::size_t>(index(item)); }
    void changed(Item item) {
        if (listener_) listener_->itemChanged(item);
    }
    std::array<bool, kItemCount> visible_{};
    std::array<std::optional<int>, kDigitSlots.size()> glyph_{};
    ScreenListener* listener_ = nullptr;
};

}  // namespace lcd
