// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device window without its toolkit: start-up, opening the case,
// dragging, and routing mouse and key events to the handlers of the items
// they land on. The Qt window only draws what `screen()` holds and forwards
// its events here.
#include <optional>
#include <set>
#include <string_view>

#include "game/device.h"
#include "game/input.h"
#include "lcd/catalogue.h"

namespace device {

inline constexpr const char* kFormCaption = "Kestrune (Vorlanth) Simulator 1.00";
inline constexpr int kInitialLeft = -800;
inline constexpr int kInitialTop = -450;

// What the window itself must do for the device: its size and place.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual void setClientWidth(int width) = 0;
    virtual int left() const = 0;
    virtual int top() const = 0;
    virtual void moveTo(int left, int top) = 0;
    // The pause or the mute went on or off, for the window to show it.
    virtual void pauseOrMuteChanged() {}
};

enum class Cursor { Arrow, Hand, Help };
struct Hint {
    Cursor cursor = Cursor::Arrow;
    std::string_view text;  // empty: no hint
};
// The cursor and hint of an item; plain arrow and no hint for most.
Hint hintOf(lcd::Item item);
// The key (game/input.h) that works a drawn button as a press of it does:
// a screen with several fingers on it presses the further buttons by their keys.
std::optional<int> keyOfButton(lcd::Item item);

class DeviceWindow {
public:
    DeviceWindow(game::Collaborators collaborators, WindowHost& host);

    // What the window draws, and who is told of each change.
    const lcd::Screen& screen() const { return device_.screen; }
    void setScreenListener(lcd::ScreenListener* listener) { device_.screen.setListener(listener); }
    // The clock that the window's timer driver runs in real time.
    platform::TimerScheduler& scheduler() { return device_.scheduler; }
    int clientWidth() const { return ClientWidth; }
    // Where the last drag began, in the pressed item's coordinates.
    int dragX() const { return DragX; }
    int dragY() const { return DragY; }
    // The whole device, for the tests and benchmarks that play it directly.
    game::Device& device() { return device_; }
    const game::Device& device() const { return device_; }

    void FormCreate();
    // Reads the two high scores from the store, as the window's creation does.
    void readHiScores();
    // The splash window's PLAY: centre the opened width on the screen.
    void Puls_PlayClick(int screenWidth, int screenHeight);
    void Im_FrontClick();

    // The topmost visible item under a point of the client area; hidden
    // items take no mouse input.
    std::optional<lcd::Item> itemAt(int x, int y) const;

    // Mouse events in client coordinates. The item pressed captures the
    // mouse: it gets the moves and the release, and a left release over it is
    // a click.
    void mouseDown(int x, int y, game::MouseButton button);
    void mouseMove(int x, int y, bool leftHeld);
    void mouseUp(int x, int y, game::MouseButton button, bool anyButtonStillHeld);
    std::optional<lcd::Item> captured() const { return captured_; }
    // The item pressed is one by which the window is dragged.
    bool capturedDragArea() const;

    // Key events with the device's key codes (game/input.h); a key held
    // down repeats its key-down. The arrows go to the game's own key
    // handlers, repeats and all. The other keys act once per press: the
    // button keys hold their button as the left mouse button does (press on
    // key-down, release on key-up), Return opens the closed case, and the
    // pause and mute keys switch.
    void keyDown(int key);
    void keyUp(int key);

    // The program's pause: only a running game pauses. Every timer but the
    // clock stops where it is and the sounds wait; the boats stay put. A
    // reset ends the pause with the game. A game paused because the player
    // went to another window also goes on at a left click on the device,
    // which does nothing else: the click that brings the player back.
    // A game paused while the shell is interrupted (below) goes on by itself.
    enum class PauseCause { Asked, WentAway, Interrupted };
    void pauseGame(PauseCause cause = PauseCause::Asked);
    void resumeGame();
    // The player's pause, as a menu switches it: a game paused for another
    // cause stays paused, now by the player.
    void togglePause();
    bool gamePaused() const { return paused_; }
    // Whether the pause can be switched now: a paused or a running game.
    bool pausable() const { return paused_ || device_.state.GameRunning; }
    bool pausedWhileAway() const { return paused_ && pauseCause_ == PauseCause::WentAway; }
    bool pausedByPlayer() const { return paused_ && pauseCause_ == PauseCause::Asked; }

    // The shell's interruptions, each a bit of `cause` (a page hidden, its
    // menu or a file picker up): a running game pauses while any lasts, and
    // goes on once the last has ended.
    void interrupt(unsigned cause, bool on);

    // The player's reset of the stored bests, asked for and confirmed by the
    // shell: both held as 0 by the store and in memory, so that the next
    // game's score is a best again. Nothing changes when the store cannot
    // be written (reported).
    void resetBests();

    // Loudness 0..100 of every channel; muting silences them and keeps it.
    void setVolume(int percent);
    int volume() const { return volume_; }
    void toggleMute();
    void setMuted(bool on) {
        if (on != muted_) toggleMute();
    }
    bool muted() const { return muted_; }

private:
    game::Device device_;
    int ClientWidth = lcd::kOpenedWidth;
    int DragX = 0;
    int DragY = 0;

    void bindTimers();
    void dragRecord(int x, int y);
    void dragMove(int x, int y);
    // What a press and a release of an item do, by mouse or by key.
    void pressItem(lcd::Item item, game::MouseButton button);
    void releaseItem(lcd::Item item, game::MouseButton button);
    void arrowDown(int key);
    bool opened() const;
    WindowHost& host_;
    std::optional<lcd::Item> captured_;
    // Keys down, to tell a press from its repeats; of them, those holding a button.
    std::set<int> keysDown_;
    std::set<int> buttonKeys_;
    bool paused_ = false;
    PauseCause pauseCause_ = PauseCause::Asked;
    unsigned interruptions_ = 0;
    bool muted_ = false;
    int volume_ = 100;
};

}  // namespace device
