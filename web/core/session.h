// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device in a browser page: the same device window the desktop shows,
// fed with the page's events and clock, drawn by the page from the list of
// pictures it hands out. The page decides nothing of the game.
//
// Every event takes the page's clock (milliseconds, performance.now()) and
// runs as one handler on the device's clock (frontend/device_clock.h): the
// timers already due fire first, so that events keep their order with the
// timers, then the event. It returns the next deadline for the page's alarm,
// or -1 when no timer runs. A page held past a deadline (a long frame) holds
// the game's time with it, as the desktop does.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/device_window.h"
#include "frontend/device_clock.h"
#include "frontend/input_bindings.h"
#include "frontend/view_geometry.h"
#include "platform/time_source.h"
#include "web/core/page.h"
#include "web/core/page_collaborators.h"

namespace web {

class Session final : public device::WindowHost, public lcd::ScreenListener {
public:
    // The page plays the sounds and holds the scores.
    Session(Page& page, double now);

    double start(double now);                             // the window's creation
    double play(double now);                              // the splash's PLAY
    double alarm(double now);                             // the page's alarm rang
    // Pointers at CSS points of the canvas, each by the page's id for it.
    // The first one down works the device as the mouse does; a further
    // finger put down meanwhile presses the drawn button it lands on by
    // that button's key, until it is lifted.
    // A finger (`touch`) that lands beside one of the five push buttons,
    // within kFingerReach CSS points, presses the nearest: on a phone they are
    // smaller than a fingertip.
    double pointerDown(double now, int id, double x, double y, int button, bool touch = false);
    static constexpr double kFingerReach = 22;
    double pointerMove(double now, int id, double x, double y, bool leftHeld);
    double pointerUp(double now, int id, double x, double y, int button, bool anyHeld);
    double key(double now, const std::string& name, bool down);
    double padButton(double now, int index, bool down);
    // The page away from the game: hidden, or its menu or a file picker up.
    // A running game pauses, as the pause key pauses it, and goes on once
    // the page is back on every count. A game paused by the player stays paused.
    double hidden(double now) { return away(now, kHidden, true); }
    double shown(double now) { return away(now, kHidden, false); }
    double menuUp(double now, bool up) { return away(now, kMenu, up); }
    double pickerUp(double now, bool up) { return away(now, kPicker, up); }
    // The player's pause: on, or off again. A game the page paused while
    // away stays paused, now by the player.
    double togglePause(double now);
    double toggleMute(double now);
    void setMuted(bool on) { window_.setMuted(on); }
    // The player's reset of the stored bests, confirmed by the page.
    double resetBests(double now);
    void setVolume(int percent) { window_.setVolume(percent); }
    bool paused() const { return window_.gamePaused(); }
    bool pausedByPlayer() const { return window_.gamePaused() && !pausedWhileAway_; }
    bool pausable() const { return window_.pausable(); }
    bool muted() const { return window_.muted(); }
    // Whether a key works the device, so the page keeps it from the browser;
    // every key still reaches the device, as any key's release frees the boats' latch.
    bool works(const std::string& name) const;
    // The scores the page holds changed (an import raised them): the device's bests read again.
    double takeScores(double now);

    // The page's view: the canvas fills `width` x `height` CSS pixels, at
    // `pixelRatio` canvas pixels each; the device as large as fits, centred.
    void setView(double width, double height, double pixelRatio);
    double scale() const { return geometry_.scale; }
    // What to draw of the canvas rectangle `area`, in drawing order: for each
    // picture that reaches into it, the item whose picture it is and the
    // canvas rectangle it is clipped to, five numbers each (item, left, top,
    // width, height).
    std::vector<int> drawList(const lcd::Rect& area) const;
    std::vector<int> drawList() const { return drawList({0, 0, kEverywhere, kEverywhere}); }
    // The canvas rectangle whose look changed since the last call (left,
    // top, width, height), so that only it is drawn again; empty when
    // nothing did.
    std::vector<int> takeChanged();
    int clientWidth() const { return window_.clientWidth(); }
    // The hint and cursor (device::Cursor) of what lies under a CSS point.
    std::string hintAt(double x, double y) const;
    int cursorAt(double x, double y) const;

    // What the screens show, in words (lcd::Screen's dump), for
    // the page's tests.
    std::string screenText() const { return window_.screen().dump(); }

    // device::WindowHost: a page has no window to size or move.
    void setClientWidth(int) override { changeEverything(); }
    int left() const override { return 0; }
    int top() const override { return 0; }
    void moveTo(int, int) override {}
    // lcd::ScreenListener
    void itemChanged(lcd::Item item) override;

private:
    double dispatch(double now, const std::function<void()>& event);
    std::optional<lcd::Item> itemAt(double x, double y) const;
    frontend::Point fingerPoint(double x, double y) const;

    PageErrors errors_;
    PageStore store_;
    platform::SystemTimeSource time_;
    device::DeviceWindow window_;
    frontend::DeviceClock clock_;
    frontend::InputBindings bindings_;
    frontend::ViewGeometry geometry_;
    double origin_;  // the page's clock at the scheduler's millisecond 0
    static constexpr int kEverywhere = 1 << 24;
    void changeEverything() { changed_ = lcd::Rect{0, 0, kEverywhere, kEverywhere}; }
    std::optional<lcd::Rect> changed_ = lcd::Rect{0, 0, kEverywhere, kEverywhere};
    enum Away : unsigned { kHidden = 1, kMenu = 2, kPicker = 4 };
    double away(double now, Away why, bool on);
    unsigned away_ = 0;
    bool pausedWhileAway_ = false;
    std::optional<int> mousePointer_;
    std::map<int, int> fingerKeys_;  // a further finger's id: the key it holds
    // The view's size in model units, for PLAY's centring.
    int viewWidth_ = lcd::kOpenedWidth;
    int viewHeight_ = lcd::kHeight;
};

}  // namespace web
