// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the browser page does for the device: it is the sound backend (one
// slot per channel, its files at the host paths relative to the page), holds
// the high scores and shows messages. The session calls it; the page's script
// implements it (bindings.cpp), the tests a fake.
#include <string>

#include "sound/channel.h"

namespace web {

class Page : public sound::Backend {
public:
    // The scores as the page holds them, in the registry-export text; empty
    // when none.
    virtual std::string scores() const = 0;
    // A best score to keep, under `name` of the store's key: the page merges
    // it into the scores it holds and where every copy of the page finds
    // them, and never lowers one.
    virtual void keepBest(const std::string& name, int value) = 0;
    // The player's reset: every copy of the page holds the bests as 0.
    virtual void resetBests() = 0;

    // A failure, in the store's and the sound's own texts.
    virtual void showError(const std::string& text) = 0;

    // A command key pressed, by its name in the table of keys ("About"): the page's to carry out.
    virtual void command(const std::string& name) = 0;
    // The mute went on or off, for the page to remember.
    virtual void mutedChanged(bool muted) = 0;
};

}  // namespace web
