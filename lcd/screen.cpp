// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/screen.h"

#include <cassert>

#include "lcd/tables.h"

namespace lcd {

// Keeps the visible flags and digit glyphs, and turns them into pictures for drawing or text for
// comparison. The setters report to the listener only on a real change, while the constructor
// fills the flags directly, as no listener is set yet. Drawing goes through pictureOf(), which
// swaps a digit slot for its glyph.
Screen::Screen() {
    for (std::size_t i = 0; i < kItemCount; ++i) visible_[i] = initiallyVisible(static_cast<Item>(i));
}

void Screen::setVisible(Item item, bool on) {
    bool& v = visible_[slot(item)];
    if (v == on) return;
    v = on;
    changed(item);
}

// Slots count from 1 and the array from 0, hence p - 1.
std::optional<int> Screen::slotGlyph(int p) const {
    assert(kDigitSlots.contains(p));
    return glyph_[static_cast<std::size_t>(p - 1)];
}

void Screen::setSlotGlyph(int p, std::optional<int> digit) {
    assert(kDigitSlots.contains(p));
    assert(!digit || kDigits.contains(*digit));
    auto& g = glyph_[static_cast<std::size_t>(p - 1)];
    if (g == digit) return;
    g = digit;
    // The slot is reported, not the glyph item, because the slot's rectangle needs repainting.
    changed(NumPos(p));
}

std::optional<Item> Screen::pictureOf(Item item) const {
    if (!visible(item)) return std::nullopt;
    for (int p : kDigitSlots) {
        if (item != NumPos(p)) continue;
        // A slot draws the glyph it was given, or nothing at all.
        if (auto digit = slotGlyph(p)) return Num(*digit);
        // Without this return an empty slot would fall through and be drawn as its own item.
        return std::nullopt;
    }
    return item;
}

std::string Screen::digits() const {
    std::string out;
    for (int p : kDigitSlots) {
        if (!visible(NumPos(p))) out += '.';
        else if (auto g = slotGlyph(p)) out += static_cast<char>('0' + *g);
        else out += '_';
    }
    return out;
}

// Bare glyph items such as Im_Num0 count as two-colour too, so one made visible would be listed.
std::string Screen::dump() const {
    std::string out;
    for (std::size_t i = 0; i < kItemCount; ++i) {
        const Item item = static_cast<Item>(i);
        if (!isTwoColour(item) || !visible_[i]) continue;
        const std::string_view name = info(item).name;
        if (name.starts_with("Im_NumPos")) continue;  // told by the digits
        out.append(name);
        out += ' ';
    }
    out += "digits=" + digits();
    return out;
}

}  // namespace lcd
