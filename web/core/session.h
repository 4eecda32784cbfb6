// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device in a browser page: the shared session (frontend/session.h) fed
// with the page's events and clock, drawn by the page from the list of
// pictures it hands out. The page decides nothing of the game.
//
// Every event takes the page's clock (milliseconds, performance.now()) and
// returns the next deadline for the page's alarm, or -1 when no timer runs.
#include <optional>
#include <string>
#include <vector>

#include "frontend/session.h"
#include "frontend/view_geometry.h"
#include "platform/time_source.h"
#include "web/core/page.h"
#include "web/core/page_collaborators.h"

namespace web {

class Session final : public frontend::SessionShell {
public:
    // The page plays the sounds and holds the scores.
    Session(Page& page, double now);

    double start(double now);  // the window's creation
    double play(double now);   // the splash's PLAY
    double alarm(double now);  // the page's alarm rang
    // Pointers at CSS points of the canvas, each by the page's id for it (frontend::Session).
    // A finger (`touch`) that lands beside one of the five push buttons,
    // within kFingerReach CSS points, presses the nearest: on a phone they are
    // smaller than a fingertip.
    double pointerDown(double now, int id, double x, double y, int button, bool touch = false);
    static constexpr double kFingerReach = 22;
    double pointerMove(double now, int id, double x, double y, bool leftHeld);
    double pointerUp(double now, int id, double x, double y, int button, bool anyHeld);
    // A key by the page's name for it; `repeat` for the browser's automatic repeats.
    double key(double now, const std::string& name, bool down, bool repeat);
    double padButton(double now, int index, bool down);
    // The page away from the game: hidden, or its menu or a file picker up.
    double hidden(double now) { return interrupt(now, frontend::Session::kHidden, true); }
    double shown(double now) { return interrupt(now, frontend::Session::kHidden, false); }
    double menuUp(double now, bool up) { return interrupt(now, frontend::Session::kMenu, up); }
    double pickerUp(double now, bool up) { return interrupt(now, frontend::Session::kPicker, up); }
    double togglePause(double now);
    double toggleMute(double now);
    void setMuted(bool on) { session_.setMuted(on); }
    // The player's reset of the stored bests, confirmed by the page.
    double resetBests(double now);
    void setVolume(int percent) { session_.setVolume(percent); }
    bool paused() const { return session_.device().gamePaused(); }
    bool pausedByPlayer() const { return session_.device().pausedByPlayer(); }
    bool pausable() const { return session_.device().pausable(); }
    bool muted() const { return session_.device().muted(); }
    // Whether a key works the device or a command, so the page keeps it from
    // the browser; every key still reaches the session.
    bool works(const std::string& name) const;
    // The keys the player chose (web/core/page_keys.h), used from now on.
    void useKeys(const frontend::InputBindings& bindings) { session_.setBindings(bindings); }
    // The scores the page holds changed (an import raised them): the device's bests read again.
    double takeScores(double now);

    // The page's view: the canvas fills `width` x `height` CSS pixels, at
    // `pixelRatio` canvas pixels each; the device as large as fits, centred.
    void setView(double width, double height, double pixelRatio);
    double scale() const { return geometry_.scale; }
    // What to draw of the canvas rectangle `area`, in drawing order: for each
    // picture that reaches into it, the picture's number in the page's index
    // (an item's, then the marks') and the canvas rectangle it is clipped
    // to, five numbers each (picture, left, top, width, height).
    std::vector<int> drawList(const lcd::Rect& area) const;
    std::vector<int> drawList() const { return drawList({0, 0, kEverywhere, kEverywhere}); }
    // The canvas rectangle whose look changed since the last call (left,
    // top, width, height), so that only it is drawn again; empty when
    // nothing did.
    std::vector<int> takeChanged();
    // The hint and cursor (device::Cursor) of what lies under a CSS point.
    std::string hintAt(double x, double y) const;
    int cursorAt(double x, double y) const;

    // What the screens show, in words (lcd::Screen's dump), for
    // the page's tests.
    std::string screenText() const { return session_.device().screen().dump(); }

    // frontend::SessionShell
    platform::Millis now() const override { return now_; }
    void wakeAt(std::optional<platform::Millis> deadline) override { deadline_ = deadline; }
    void areaChanged(const lcd::Rect& area, std::string_view what) override;
    void setClientWidth(int) override { changeEverything(); }
    void command(frontend::Command command) override;
    void mutedChanged(bool muted) override { page_.mutedChanged(muted); }

private:
    // Runs `event` at the page's clock `now`; the next deadline on it.
    template <typename Event>
    double at(double now, Event&& event);
    double interrupt(double now, frontend::Session::Interruption why, bool on);
    std::optional<lcd::Item> itemAt(double x, double y) const;
    frontend::Point fingerPoint(double x, double y) const;

    Page& page_;
    PageErrors errors_;
    PageStore store_;
    platform::SystemTimeSource time_;
    double origin_;  // the page's clock at the scheduler's millisecond 0
    platform::Millis now_ = 0;
    std::optional<platform::Millis> deadline_;
    frontend::Session session_;
    frontend::ViewGeometry geometry_;
    static constexpr int kEverywhere = 1 << 24;
    void changeEverything() { changed_ = lcd::Rect{0, 0, kEverywhere, kEverywhere}; }
    std::optional<lcd::Rect> changed_ = lcd::Rect{0, 0, kEverywhere, kEverywhere};
    // The view's size in model units, for PLAY's centring.
    int viewWidth_ = lcd::kOpenedWidth;
    int viewHeight_ = lcd::kHeight;
};

}  // namespace web
