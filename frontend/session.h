// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device as every shell shows it: the device window, fed with what a
// shell reads (keys and pad buttons by their bindings, pointers in the
// model's units, the keyboard lost, the shell interrupted, its menu's
// commands) and run at the shell's clock. What the shell must do comes back
// through its SessionShell: the area to paint again, the marks, the next
// wake-up, the window's size and place, the commands that are the shell's.
// The sounds go out through the collaborators the shell hands in. No
// toolkit in here: a shell adapts, it decides nothing.
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "device/device_window.h"
#include "frontend/device_clock.h"
#include "frontend/input_bindings.h"
#include "frontend/state_marks.h"
#include "frontend/view_geometry.h"

namespace frontend {

class SessionShell {
public:
    // The shell's clock, in milliseconds from the scheduler's zero.
    virtual platform::Millis now() const = 0;
    // When to run the session's alarm next, on that clock; none while no timer runs.
    virtual void wakeAt(std::optional<platform::Millis> deadline) = 0;
    // A model area whose look changed, to paint again; `what` names it for a trace.
    virtual void areaChanged(const lcd::Rect& area, std::string_view what) = 0;
    // The device window's width and place, in the model's units.
    virtual void setClientWidth(int width) = 0;
    virtual int left() const { return 0; }
    virtual int top() const { return 0; }
    virtual void moveTo(int /*left*/, int /*top*/) {}
    // A command key was pressed: the shell's to carry out.
    virtual void command(Command command) = 0;
    // The mute went on or off, by its key or a menu: for the shell to remember.
    virtual void mutedChanged(bool /*muted*/) {}

protected:
    ~SessionShell() = default;
};

class Session final : private device::WindowHost, private lcd::ScreenListener {
public:
    Session(game::Collaborators collaborators, SessionShell& shell, InputBindings bindings);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const device::DeviceWindow& device() const { return device_; }
    // The device itself, for a shell's tests and benches to set up a state.
    device::DeviceWindow& device() { return device_; }
    DeviceClock& clock() { return clock_; }
    const InputBindings& bindings() const { return bindings_; }
    void setBindings(InputBindings bindings) { bindings_ = std::move(bindings); }

    // Each call below runs as one handler on the device, after every timer
    // due by the shell's clock, so events keep their order with the timers;
    // then the shell learns when to wake next.
    void start();                              // the window is made
    void play(int viewWidth, int viewHeight);  // PLAY, centred on a view this large (model units)
    void alarm();                              // the shell's alarm rang
    // Anything else the shell runs on the device.
    void run(const std::function<void()>& event);

    // A key or a pad button, by the shell's code. A device key's repeats are
    // further presses, as a held key gives them; a command works once per
    // press, and neither its press nor its release reaches the device.
    // Every other key reaches it, as any key's release frees the boats' latch.
    void input(Input input, bool down, bool repeat = false);
    // Whether an input works the device or a command, so the shell keeps it
    // from the platform's own use.
    bool works(Input input) const;
    // Only the command an input works, if any: for pads whose buttons
    // reach the device's keys by another way (the desktop's merged pads).
    void commandOf(Input pressed);
    // A device key from no binding (the pad's stick).
    void deviceKey(int code, bool down);

    // Pointers, each by the shell's id for it, at model points. The first
    // one down works the device as the mouse does; a further finger put down
    // meanwhile presses the drawn button it lands on by that button's key,
    // until it is lifted.
    void pointerDown(int id, Point at, game::MouseButton button);
    void pointerMove(int id, Point at, bool leftHeld);
    void pointerUp(int id, Point at, game::MouseButton button, bool anyHeld);

    // The keyboard went to another window. With the setting on, a running
    // game pauses until the player is back (a click, or the pause's key).
    void setPauseOnFocusLoss(bool on) { pauseOnFocusLoss_ = on; }
    bool pauseOnFocusLoss() const { return pauseOnFocusLoss_; }
    void focusLost();
    // The shell away from the game for a while it knows will end: a running
    // game pauses while any lasts, and goes on once the last has ended. A
    // game paused by the player stays paused.
    enum Interruption : unsigned { kHidden = 1, kMenu = 2, kPicker = 4 };
    void interrupt(Interruption why, bool on);

    // The menus' commands.
    void togglePause();
    void setPaused(bool on);
    void setMuted(bool on);
    void toggleMute() { setMuted(!device_.muted()); }
    void setVolume(int percent);
    void resetBests();
    // The store changed under the device (an import): its bests read again.
    void readHiScores();

    // What the case shows of the pause and the mute now.
    const StateMarks& marks() const { return marks_; }

private:
    // device::WindowHost
    void setClientWidth(int width) override { shell_.setClientWidth(width); }
    int left() const override { return shell_.left(); }
    int top() const override { return shell_.top(); }
    void moveTo(int left, int top) override { shell_.moveTo(left, top); }
    void pauseOrMuteChanged() override;
    // lcd::ScreenListener
    void itemChanged(lcd::Item item) override;

    SessionShell& shell_;
    device::DeviceWindow device_;
    DeviceClock clock_;
    InputBindings bindings_;
    StateMarks marks_;
    bool pauseOnFocusLoss_ = false;
    std::optional<int> mousePointer_;
    std::map<int, int> fingerKeys_;  // a further finger's id: the key it holds
    // Commands wait for the handler that found them to end: the shell may
    // run the session again for them.
    std::vector<Command> commands_;
};

}  // namespace frontend
