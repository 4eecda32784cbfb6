// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/boats.h"

#include "lcd/tables.h"

namespace game {
namespace {

using lcd::Item;

// Everything that tells a left move from a right move.
struct Direction {
    int key;
    Item button;      // the drawn arrow button, hidden while its key is down
    int step;         // -1 toward the left shore, +1 toward the right
    int shore;        // the position at that end
    Item pullerUp;    // the puller on that side
    Item pullerDown;
    platform::Timer Timers::*unloading;
};

constexpr Direction kLeft{kVkLeft, Item::Puls_Left, -1, lcd::kLeftShore, Item::Im_LPullerUp,
                          Item::Im_LPullerDown, &Timers::TimerLiberaL};
constexpr Direction kRight{kVkRight, Item::Puls_Right, +1, lcd::kRightShore, Item::Im_RPullerUp,
                           Item::Im_RPullerDown, &Timers::TimerLiberaR};

// The boat nearest the shore ahead decides whether a move fits: in Game A the
// left boat for Left and the right boat for Right; in Game B both are the one boat.
bool roomAhead(const GameState& s, const Direction& dir) {
    const int leading = dir.step < 0 ? s.BoatPosL : s.BoatPosR;
    return dir.step * (dir.shore - leading) > 0;
}

void movePassengers(lcd::Screen& screen, const Direction& dir) {
    // Fill from the shore ahead backwards, so no seat is overwritten before it
    // has been passed on; the seats at the far end end empty.
    for (int i = 0; i < lcd::kPositions.size() - 1; ++i) {
        const int b = dir.shore - dir.step * i;
        for (int m : lcd::kSeats) screen.moveDown(lcd::BoatMan(b, m), lcd::BoatMan(b - dir.step, m));
    }
}

void moveHulls(Device& d, const Direction& dir) {
    // In Game B both positions name the one boat, so hiding and showing both is
    // the same as hiding and showing it once.
    auto& s = d.state;
    d.screen.hide(lcd::Boat(s.BoatPosL));
    d.screen.hide(lcd::Boat(s.BoatPosR));
    s.BoatPosL += dir.step;
    s.BoatPosR += dir.step;
    d.screen.show(lcd::Boat(s.BoatPosL));
    d.screen.show(lcd::Boat(s.BoatPosR));
}

void move(Device& d, const Direction& dir) {
    d.state.KeyLatch = true;
    movePassengers(d.screen, dir);
    moveHulls(d, dir);
    d.screen.hide(dir.pullerDown);
    d.screen.show(dir.pullerUp);
    // At the shore the puller stays up while the boat lies there.
    if (roomAhead(d.state, dir)) d.timers.TimerPullerDown.setEnabled(true);
    if (d.screen.visible(lcd::Boat(dir.shore))) (d.timers.*dir.unloading).setEnabled(true);
}

void keyDown(Device& d, const Direction& dir) {
    d.screen.hide(dir.button);
    // A refused press leaves the latch alone, so a held key tries again on its next repeat.
    if (d.state.Playing && !d.state.KeyLatch && roomAhead(d.state, dir)) move(d, dir);
}

}  // namespace

void FormKeyDown(Device& d, int key) {
    for (const Direction* dir : {&kLeft, &kRight}) {
        if (key == dir->key) keyDown(d, *dir);
    }
}

void FormKeyUp(Device& d, int key) {
    d.state.KeyLatch = false;
    for (const Direction* dir : {&kLeft, &kRight}) {
        if (key == dir->key) d.screen.show(dir->button);
    }
}

void TimerPullerDownTimer(Device& d) {
    d.screen.show(Item::Im_LPullerDown);
    d.screen.show(Item::Im_RPullerDown);
    d.screen.hide(Item::Im_LPullerUp);
    d.screen.hide(Item::Im_RPullerUp);
    d.timers.TimerPullerDown.setEnabled(false);
}

}  // namespace game
