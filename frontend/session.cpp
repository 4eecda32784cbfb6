// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/session.h"

#include <utility>

namespace frontend {

// The header's order of members matters: shell_ comes first because the device's calls to its host
// are passed on to it, and device_ comes before clock_, which takes the device's scheduler.
Session::Session(game::Collaborators collaborators, SessionShell& shell, InputBindings bindings)
    : shell_(shell), device_(collaborators, *this), clock_(device_.scheduler()), bindings_(std::move(bindings)) {
    device_.setScreenListener(this);
}

Session::~Session() { device_.setScreenListener(nullptr); }

void Session::run(const std::function<void()>& event) {
    // The wake-up is set before the commands go out. A command that runs the session again sets a
    // newer one, which must not be overwritten by this older one.
    shell_.wakeAt(clock_.dispatch(shell_.now(), event));
    for (std::vector<Command> due; !commands_.empty();) {
        // Swapped out first, because a command may call run() again and so add to commands_ while
        // this list is being walked. The outer loop goes round until none are left.
        due.swap(commands_);
        for (const Command command : due) shell_.command(command);
        due.clear();
    }
}

void Session::start() {
    run([this] { device_.FormCreate(); });
}

void Session::play(int viewWidth, int viewHeight) {
    run([&] { device_.Puls_PlayClick(viewWidth, viewHeight); });
}

// An empty event: the turn is there for the timers that are due and for setting the next wake-up.
void Session::alarm() { run({}); }

void Session::input(Input input, bool down, bool repeat) {
    const Action* action = bindings_.actionOf(input);
    if (action && action->command != Command::None) {
        if (down && !repeat) commands_.push_back(action->command);
        // Run even with nothing for the device, since run() is what hands the queued command to
        // the shell.
        return run({});
    }
    const int code = action ? action->code : game::kVkOther;
    run([&] { down ? device_.keyDown(code) : device_.keyUp(code); });
}

void Session::commandOf(Input pressed) {
    const Action* action = bindings_.actionOf(pressed);
    if (action && action->command != Command::None) input(pressed, true);
}

bool Session::works(Input input) const { return bindings_.actionOf(input) != nullptr; }

void Session::deviceKey(int code, bool down) {
    run([&] { down ? device_.keyDown(code) : device_.keyUp(code); });
}

void Session::pointerDown(int id, Point at, game::MouseButton button) {
    run([&] {
        // The same id comes again when a second mouse button goes down while the first is held; it
        // stays the mouse.
        if (!mousePointer_ || *mousePointer_ == id) {
            mousePointer_ = id;
            return device_.mouseDown(at.x, at.y, button);
        }
        const auto item = device_.itemAt(at.x, at.y);
        const auto key = item ? device::keyOfButton(*item) : std::nullopt;
        if (!key || fingerKeys_.contains(id)) return;
        // The key is remembered by finger, so lifting the finger releases the key it pressed, even
        // if it has slid off the button since.
        fingerKeys_[id] = *key;
        device_.keyDown(*key);
    });
}

void Session::pointerMove(int id, Point at, bool leftHeld) {
    run([&] {
        if (mousePointer_ == id) device_.mouseMove(at.x, at.y, leftHeld);
    });
}

void Session::pointerUp(int id, Point at, game::MouseButton button, bool anyHeld) {
    run([&] {
        if (mousePointer_ == id) {
            // With two buttons down, releasing one leaves anyHeld true and the pointer keeps its
            // role; the last release frees it for the next pointer put down.
            if (!anyHeld) mousePointer_.reset();
            return device_.mouseUp(at.x, at.y, button, anyHeld);
        }
        const auto held = fingerKeys_.find(id);
        if (held == fingerKeys_.end()) return;
        const int key = held->second;
        fingerKeys_.erase(held);
        device_.keyUp(key);
    });
}

void Session::focusLost() {
    if (pauseOnFocusLoss_) run([this] { device_.pauseGame(device::DeviceWindow::PauseCause::WentAway); });
}

void Session::interrupt(Interruption why, bool on) {
    run([&] { device_.interrupt(why, on); });
}

void Session::togglePause() {
    run([this] { device_.togglePause(); });
}

void Session::setPaused(bool on) {
    run([&] {
        // Pausing goes through a toggle, so it is skipped when the player's pause is already on; a
        // second setPaused(true) would otherwise end it.
        if (!on) device_.resumeGame();
        else if (!device_.pausedByPlayer()) device_.togglePause();
    });
}

void Session::setMuted(bool on) {
    run([&] { device_.setMuted(on); });
}

// Not run as a handler: the volume changes no item and no timer, and the
// channels take it at once, so it needs no turn on the device's clock.
void Session::setVolume(int percent) { device_.setVolume(percent); }

void Session::resetBests() {
    run([this] { device_.resetBests(); });
}

void Session::readHiScores() {
    run([this] { device_.readHiScores(); });
}

void Session::pauseOrMuteChanged() {
    const StateMarks now = stateMarks(device_, bindings_);
    if (now == marks_) return;
    // Stored before the shell is told, so a shell that asks marks() from inside these calls gets
    // the new state. Only the mark that differs is painted again.
    const StateMarks was = std::exchange(marks_, now);
    if (now.paused != was.paused) shell_.areaChanged(kPausedMark, "marks");
    if (now.muted != was.muted) {
        shell_.areaChanged(kMutedMark, "marks");
        shell_.mutedChanged(now.muted);
    }
}

void Session::itemChanged(lcd::Item item) { shell_.areaChanged(lcd::info(item).rect, lcd::info(item).name); }

}  // namespace frontend
