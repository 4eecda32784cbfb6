// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_window.h"

#include <cmath>

#include "clock/clock.h"
#include "game/boats.h"
#include "game/control.h"
#include "game/miss.h"
#include "game/scoring.h"
#include "game/smoke.h"
#include "game/tick.h"
#include "game/unloading.h"
#include "lcd/tables.h"
#include "lcd/whole_screen.h"

namespace device {

using game::MouseButton;
using lcd::Item;

// Routes mouse events in client coordinates and the device's key codes to the game and clock
// handlers, which work on the one game::Device held here. A mouse press is resolved by itemAt and
// captured, so moves and the release go to that same item even after the pointer leaves it. Drag
// areas move the window through the host, while buttons go through pressItem and releaseItem, the
// same pair the button keys use. Pausing stops the scheduler and the sounds together, and paused_
// then holds back the arrow presses. The constructor binds the timer handlers, so they are in
// place before FormCreate runs.
Hint hintOf(Item item) {
    switch (item) {
        case Item::Im_Front: return {Cursor::Hand, "Click to open"};
        case Item::Puls_Left: return {Cursor::Help, "Use left arrow key"};
        case Item::Puls_Right: return {Cursor::Help, "Use right arrow key"};
        case Item::Puls_GameA: return {Cursor::Hand, "Click to start Game A (hold to view hiscore)"};
        case Item::Puls_GameB: return {Cursor::Hand, "Click to start Game B (hold to view hiscore)"};
        case Item::Puls_Time: return {Cursor::Hand, "Click to view current time (hold to view alarm time)"};
        case Item::Sh_ACL: return {Cursor::Hand, "Click to reset game"};
        case Item::Sh_Alarm: return {Cursor::Help, "Button disabled"};
        default: return {};
    }
}

DeviceWindow::DeviceWindow(game::Collaborators collaborators, WindowHost& host)
    : device_(collaborators), host_(host) {
    bindTimers();
}

void DeviceWindow::bindTimers() {
    auto& t = device_.timers;
    auto bind = [this](platform::Timer& timer, void (*handler)(game::Device&)) {
        // The handler keeps this, so the window must stay at one address for as long as its timers
        // can fire.
        timer.setHandler([this, handler] { handler(device_); });
    };
    bind(t.TimerGioco, game::TimerGiocoTimer);
    bind(t.Timer_Smoke, game::Timer_SmokeTimer);
    bind(t.TimerPullerDown, game::TimerPullerDownTimer);
    bind(t.TimerLiberaL, game::TimerLiberaLTimer);
    bind(t.TimerLiberaR, game::TimerLiberaRTimer);
    bind(t.Timer_Miss1, game::Timer_Miss1Timer);
    bind(t.Timer_Miss2, game::Timer_Miss2Timer);
    bind(t.Timer_Miss3, game::Timer_Miss3Timer);
    bind(t.Timer_Chance, game::Timer_ChanceTimer);
    bind(t.TimerBlink, game::TimerBlinkTimer);
    bind(t.Timer_Clock, clock_display::Timer_ClockTimer);
}

void DeviceWindow::FormCreate() {
    // 1. The closed case.
    ClientWidth = lcd::kClosedWidth;
    host_.setClientWidth(ClientWidth);
    // 2. The segment tables and Beep are constant lookups (lcd/tables.h,
    //    sound::Channels::Beep), complete before any channel opens.
    // 3. Sound: every failure is reported and the later channels still open.
    sound::openAtStartUp(device_.sound);
    // 4. High scores; a bad value is reported and the other one still read.
    readHiScores();
    auto& s = device_.state;
    // 5. No game yet: the opened case shows every segment lit, as after a reset.
    s.GameRunning = false;
    s.Playing = false;
    s.KeyLatch = false;
    s.GameMode = game::Mode::AllLit;
}

void DeviceWindow::readHiScores() {
    // Read as "HiscoreA", written at a game over as "HiScoreA": the device's
    // own two spellings, kept as they are, of one value (store names ignore case).
    auto& s = device_.state;
    device_.RegIni.openKey();
    s.HiscoreA = device_.RegIni.ReadInteger("", "HiscoreA", s.HiscoreA);
    s.HiscoreB = device_.RegIni.ReadInteger("", "HiscoreB", s.HiscoreB);
}

void DeviceWindow::resetBests() {
    // The store goes first: if it refuses, memory keeps its scores too, and the two still agree.
    if (!device_.RegIni.resetBests(game::kBestNames)) return;
    device_.state.HiscoreA = 0;
    device_.state.HiscoreB = 0;
}

// Centres by the opened width even while the case is closed, so that the device sits in the middle
// once open. On a screen 5 pixels too narrow, -5 / 2.0 is -2.5 and the left edge becomes -2, where
// floor would give -3.
void DeviceWindow::Puls_PlayClick(int screenWidth, int screenHeight) {
    // trunc, not floor: a screen narrower than the device gives a negative
    // place rounded toward zero.
    host_.moveTo(static_cast<int>(std::trunc((screenWidth - lcd::kOpenedWidth) / 2.0)),
                 static_cast<int>(std::trunc((screenHeight - lcd::kHeight) / 2.0)));
}

void DeviceWindow::Im_FrontClick() {
    auto& scr = device_.screen;
    ClientWidth = lcd::kOpenedWidth;
    host_.setClientWidth(ClientWidth);
    // Hiding the front is what turns opened() true, and with it lets the button keys through in
    // keyDown.
    scr.hide(Item::Im_Front);
    scr.show(Item::Im_Base);
    for (Item i : {Item::Puls_Left, Item::Puls_GameA, Item::Puls_GameB, Item::Puls_Time, Item::Puls_Right}) scr.show(i);
    for (Item i : {Item::Im_SchermoL, Item::Im_SchermoR, Item::Im_SchermoLTop, Item::Im_SchermoRTop}) scr.show(i);
    for (int p : lcd::kDigitSlots) scr.show(lcd::NumPos(p));
    lcd::Riempi_Schermo(scr);
}

std::optional<Item> DeviceWindow::itemAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= ClientWidth || y >= lcd::kHeight) return std::nullopt;
    // Counts down because a later Item lies above an earlier one, so the order of the enum decides
    // which item gets the press. The index is signed so that the loop can end at -1.
    for (int i = static_cast<int>(lcd::kItemCount) - 1; i >= 0; --i) {
        const Item item = static_cast<Item>(i);
        if (device_.screen.visible(item) && lcd::info(item).rect.contains(x, y)) return item;
    }
    return std::nullopt;
}

namespace {

// Im_Front is in both roles: a press on it starts a drag, and mouseUp may still take the release
// as the click that opens the case.
bool isDragArea(Item item) {
    return item == Item::Im_Base || item == Item::Im_Front || item == Item::Im_SchermoLTop ||
           item == Item::Im_SchermoRTop;
}

}  // namespace

bool DeviceWindow::capturedDragArea() const { return captured_ && isDragArea(*captured_); }

void DeviceWindow::dragRecord(int x, int y) {
    DragX = x;
    DragY = y;
}

// Coordinates are relative to the window, so the distance from the recorded point is what it must
// move by. With the window's top at 100, DragY 20 and y 25, the new top is 105; the resting
// pointer then reads 20 again and the window stays.
void DeviceWindow::dragMove(int x, int y) {
    // Top first, then left; each from the window's place at that moment.
    const int newTop = host_.top() + y - DragY;
    host_.moveTo(host_.left(), newTop);
    host_.moveTo(host_.left() + x - DragX, host_.top());
}

void DeviceWindow::mouseDown(int x, int y, MouseButton button) {
    // Nothing is captured on this path, so the release of the same click is dropped at the top of
    // mouseUp.
    if (pausedWhileAway() && button == MouseButton::Left && !captured_) return resumeGame();
    // A further button pressed while one is held goes to the captured item.
    const auto item = captured_ ? captured_ : itemAt(x, y);
    if (!item) return;
    captured_ = item;
    const auto& r = lcd::info(*item).rect;
    if (isDragArea(*item)) return dragRecord(x - r.left, y - r.top);
    pressItem(*item, button);
}

void DeviceWindow::mouseMove(int x, int y, bool leftHeld) {
    if (!captured_ || !leftHeld || !isDragArea(*captured_)) return;
    const auto& r = lcd::info(*captured_).rect;
    dragMove(x - r.left, y - r.top);
}

void DeviceWindow::mouseUp(int x, int y, MouseButton button, bool anyButtonStillHeld) {
    if (!captured_) return;
    // Copied before the reset below empties captured_. The capture lasts until the last button is
    // up, so each button's release reaches the item that took its press.
    const Item item = *captured_;
    if (!anyButtonStillHeld) captured_.reset();
    if (item == Item::Im_Front) {
        // The front can have gone while the mouse held it, since Return opens the case too; the
        // visibility test keeps it from being opened twice.
        if (button == MouseButton::Left && lcd::info(item).rect.contains(x, y) && device_.screen.visible(item))
            Im_FrontClick();
        return;
    }
    releaseItem(item, button);
}

void DeviceWindow::pressItem(Item item, MouseButton button) {
    auto& d = device_;
    switch (item) {
        case Item::Puls_GameA: return game::Puls_GameAMouseDown(d, button);
        case Item::Puls_GameB: return game::Puls_GameBMouseDown(d, button);
        case Item::Puls_Time: return clock_display::Puls_TimeMouseDown(d, button);
        case Item::Sh_ACL: return game::Sh_ACLMouseDown(d, button);
        // The drawn arrows: a left press is the arrow key's key-down.
        case Item::Puls_Left:
            if (button == MouseButton::Left) arrowDown(game::kVkLeft);
            return;
        case Item::Puls_Right:
            if (button == MouseButton::Left) arrowDown(game::kVkRight);
            return;
        default: return;
    }
}

// The cases break instead of returning, so that every release reaches the pause check after the
// switch.
void DeviceWindow::releaseItem(Item item, MouseButton button) {
    auto& d = device_;
    switch (item) {
        case Item::Puls_GameA: game::Puls_GameAMouseUp(d, button); break;
        case Item::Puls_GameB: game::Puls_GameBMouseUp(d, button); break;
        case Item::Puls_Time: clock_display::Puls_TimeMouseUp(d, button); break;
        case Item::Sh_ACL: game::Sh_ACLMouseUp(d, button); break;
        case Item::Puls_Left:
            // Goes straight to the game even when paused, unlike the press in arrowDown, so an
            // arrow held as the pause began is still let go.
            if (button == MouseButton::Left) game::FormKeyUp(d, game::kVkLeft);
            break;
        case Item::Puls_Right:
            if (button == MouseButton::Left) game::FormKeyUp(d, game::kVkRight);
            break;
        default: break;
    }
    // The reset hole ends the game, and with it any pause.
    if (paused_ && !d.state.GameRunning) resumeGame();
}

namespace {

// The drawn buttons that a key holds down.
struct KeyButton {
    int key;
    Item item;
};
// The arrows are left out: keyDown handles them before it looks here, and keyOfButton names them
// itself.
constexpr KeyButton kKeyButtons[] = {
    {game::kVkGameA, Item::Puls_GameA},
    {game::kVkGameB, Item::Puls_GameB},
    {game::kVkTime, Item::Puls_Time},
    {game::kVkReset, Item::Sh_ACL},
};

std::optional<Item> buttonOfKey(int key) {
    for (const KeyButton& b : kKeyButtons)
        if (b.key == key) return b.item;
    return std::nullopt;
}

bool isArrow(int key) { return key == game::kVkLeft || key == game::kVkRight; }

}  // namespace

std::optional<int> keyOfButton(Item item) {
    if (item == Item::Puls_Left) return game::kVkLeft;
    if (item == Item::Puls_Right) return game::kVkRight;
    for (const KeyButton& b : kKeyButtons)
        if (b.item == item) return b.key;
    return std::nullopt;
}

bool DeviceWindow::opened() const { return !device_.screen.visible(Item::Im_Front); }

void DeviceWindow::arrowDown(int key) {
    // Paused, the game stands as it is: no move, no pressed arrow.
    if (!paused_) game::FormKeyDown(device_, key);
}

void DeviceWindow::keyDown(int key) {
    // insert reports false for a key already in the set, so the second key-down without a keyUp
    // between counts as a repeat. Arrows leave on the next line, before repeats are filtered out.
    const bool repeat = !keysDown_.insert(key).second;
    if (isArrow(key)) return arrowDown(key);
    game::FormKeyDown(device_, key);  // any other key does nothing there
    if (repeat) return;
    // This key ends a pause of whatever cause, while togglePause first turns another cause into
    // the player's own.
    if (key == game::kVkPause) return paused_ ? resumeGame() : pauseGame();
    if (key == game::kVkMute) return toggleMute();
    if (!opened()) {
        if (key == game::kVkReturn && device_.screen.visible(Item::Im_Front)) Im_FrontClick();
        return;
    }
    // A button the mouse holds (its picture hidden) is not pressed again.
    const auto item = buttonOfKey(key);
    if (!item || !device_.screen.visible(*item)) return;
    // Remembers that this key really pressed its button. A key-down turned away above is not
    // recorded, so its keyUp releases no button, and a recorded key is sure to have an item in
    // buttonOfKey.
    buttonKeys_.insert(key);
    pressItem(*item, MouseButton::Left);
}

void DeviceWindow::keyUp(int key) {
    keysDown_.erase(key);
    game::FormKeyUp(device_, key);
    if (buttonKeys_.erase(key)) releaseItem(*buttonOfKey(key), MouseButton::Left);
}

// The first cause stands: an interruption during the player's own pause leaves it Asked, so the
// interruption's end does not restart the game.
void DeviceWindow::pauseGame(PauseCause cause) {
    if (paused_ || !device_.state.GameRunning) return;
    paused_ = true;
    pauseCause_ = cause;
    device_.scheduler.pause();
    device_.sound.pauseAll();
    host_.pauseOrMuteChanged();
}

// pauseCause_ keeps its old value here, so it means something only while paused_ is true; test
// both together.
void DeviceWindow::resumeGame() {
    if (!paused_) return;
    paused_ = false;
    device_.scheduler.resume();
    device_.sound.resumeAll();
    host_.pauseOrMuteChanged();
}

void DeviceWindow::togglePause() {
    if (pausedByPlayer()) return resumeGame();
    if (!paused_) return pauseGame();
    // Reached only when paused for another cause. Timers and sounds are already stopped, so only
    // the cause changes, and interrupt will no longer resume the game.
    pauseCause_ = PauseCause::Asked;
    host_.pauseOrMuteChanged();
}

void DeviceWindow::interrupt(unsigned cause, bool on) {
    // With bits 1 and 2 set, interruptions_ is 3; ending 1 leaves 2 and the pause holds, ending 2
    // leaves 0 and the game resumes. The old value is kept so that ending a cause when none was
    // set resumes nothing.
    const unsigned was = interruptions_;
    interruptions_ = on ? interruptions_ | cause : interruptions_ & ~cause;
    if (on) pauseGame(PauseCause::Interrupted);  // nothing when paused already, or no game runs
    else if (was && !interruptions_ && paused_ && pauseCause_ == PauseCause::Interrupted) resumeGame();
}

void DeviceWindow::setVolume(int percent) {
    volume_ = percent;
    // While muted the new loudness is only stored: set to 40 then, the channels stay at 0 until
    // toggleMute applies the 40.
    if (!muted_) device_.sound.setVolume(volume_);
}

void DeviceWindow::toggleMute() {
    muted_ = !muted_;
    device_.sound.setVolume(muted_ ? 0 : volume_);
    host_.pauseOrMuteChanged();
}

}  // namespace device
