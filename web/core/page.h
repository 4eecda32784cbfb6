// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the browser page does for the device: it plays the sounds (one slot
// per channel), keeps the high scores and shows messages. The session calls
// it; the page's script implements it (bindings.cpp), the tests a fake.
#include <optional>
#include <string>

namespace web {

class Page {
public:
    virtual ~Page() = default;

    // Sounds, by slot, as sound::Backend asks for them. `open` loads the file
    // at a path relative to the site and returns the error text on failure.
    virtual std::optional<std::string> openSound(int slot, const std::string& path) = 0;
    virtual void closeSound(int slot) = 0;
    virtual void playSound(int slot) = 0;
    virtual void stopSound(int slot) = 0;
    virtual void pauseSounds() = 0;
    virtual void resumeSounds() = 0;
    virtual void setVolume(int percent) = 0;
    // The browser plays no sound at all: the device goes on silent.
    virtual bool soundUnavailable() const = 0;

    // A best score to keep, under `name` of the store's key, where every copy
    // of the page keeps it; the page merges it there and never lowers one.
    virtual void keepBest(const std::string& name, int value) = 0;
    // The player's reset: every copy of the page holds the bests as 0.
    virtual void resetBests() = 0;

    // A failure, in the store's and the sound's own texts.
    virtual void showError(const std::string& text) = 0;
};

}  // namespace web
