// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/session.h"

#include <algorithm>
#include <cmath>

#include "frontend/draw_list.h"
#include "web/core/web_keys.h"

namespace web {

namespace {

// Feeds the page's events to the shared session and turns what comes back into plain numbers and
// texts for the script. Timed events go through at(), which sets the clock, runs the call and
// returns the deadline last set through wakeAt. Pointer positions arrive in CSS points and become
// model units by geometry_, which setView fits to the canvas. Changed areas go the other way, into
// canvas pixels, and gather in changed_ until takeChanged hands them out.
game::MouseButton mouseButton(int button) {
    // The DOM's numbering: 0 main, 1 middle, 2 secondary.
    switch (button) {
        case 1: return game::MouseButton::Middle;
        case 2: return game::MouseButton::Right;
        default: return game::MouseButton::Left;
    }
}

}  // namespace

// Members are built in the order declared, so the errors, the store and the time source exist by
// the time session_ takes them.
Session::Session(Page& page, double now)
    : page_(page),
      errors_(page),
      store_(page, errors_),
      origin_(now),
      session_(game::Collaborators{page, store_, time_, errors_}, *this, frontend::InputBindings(pageTranslators())) {}

template <typename Event>
double Session::at(double now, Event&& event) {
    // Set before the event runs, since the session reads the time through now(). With origin_
    // 1000.5, a clock of 1250.75 gives 250, and a deadline of 300 goes back as 1300.5.
    now_ = static_cast<platform::Millis>(std::floor(now - origin_));
    event();
    // Read after the event, which may have moved or cleared the deadline.
    return deadline_ ? origin_ + static_cast<double>(*deadline_) : -1;
}

double Session::start(double now) {
    return at(now, [this] { session_.start(); });
}

double Session::play(double now) {
    return at(now, [this] { session_.play(viewWidth_, viewHeight_); });
}

double Session::alarm(double now) {
    return at(now, [this] { session_.alarm(); });
}

// The push buttons, the ones a finger may miss by a little; the reset hole
// stays as hard to hit as on the device.
constexpr lcd::Item kFingerButtons[] = {lcd::Item::Puls_Left, lcd::Item::Puls_Right, lcd::Item::Puls_GameA,
                                        lcd::Item::Puls_GameB, lcd::Item::Puls_Time};

frontend::Point Session::fingerPoint(double x, double y) const {
    const auto p = geometry_.toModel(x, y);
    const device::DeviceWindow& device = session_.device();
    const auto under = device.itemAt(p.x, p.y);
    // A finger on an item that has a key keeps its own point, even with a push button close by.
    if (under && device::keyOfButton(*under)) return p;
    // Starting at the reach rules out buttons farther than 22 points. Exactly 22 still counts, and
    // of two equally near the later in kFingerButtons wins.
    double nearest = kFingerReach;
    frontend::Point pressed = p;
    for (const lcd::Item item : kFingerButtons) {
        if (!device.screen().visible(item)) continue;
        // In CSS points, from the point to the button's edge.
        const lcd::Rect r = geometry_.logicalRect(lcd::info(item).rect);
        // Zero within the button's width, else the gap to the nearer edge: for left 100 and width
        // 30, x 90 and x 140 both give 10, x 115 gives 0.
        const double dx = std::max({r.left - x, 0.0, x - (r.left + r.width)});
        const double dy = std::max({r.top - y, 0.0, y - (r.top + r.height)});
        const double distance = std::hypot(dx, dy);
        if (distance > nearest) continue;
        nearest = distance;
        const lcd::Rect& m = lcd::info(item).rect;
        // The button's centre in model units replaces the finger's point, so the press falls well
        // inside it.
        pressed = {m.left + m.width / 2, m.top + m.height / 2};
    }
    return pressed;
}

double Session::pointerDown(double now, int id, double x, double y, int button, bool touch) {
    // The finger's reach applies to the press alone; moves and releases report the real place.
    const auto p = touch ? fingerPoint(x, y) : geometry_.toModel(x, y);
    return at(now, [&] { session_.pointerDown(id, p, mouseButton(button)); });
}

double Session::pointerMove(double now, int id, double x, double y, bool leftHeld) {
    return at(now, [&] { session_.pointerMove(id, geometry_.toModel(x, y), leftHeld); });
}

double Session::pointerUp(double now, int id, double x, double y, int button, bool anyHeld) {
    return at(now, [&] { session_.pointerUp(id, geometry_.toModel(x, y), mouseButton(button), anyHeld); });
}

double Session::key(double now, const std::string& name, bool down, bool repeat) {
    // A key the page cannot name still frees the boats' latch as it comes up.
    const frontend::Input input{frontend::InputSource::Key, keyCode(name).value_or(-1)};
    return at(now, [&] { session_.input(input, down, repeat); });
}

double Session::padButton(double now, int index, bool down) {
    return at(now, [&] { session_.input({frontend::InputSource::PadButton, index}, down); });
}

double Session::interrupt(double now, frontend::Session::Interruption why, bool on) {
    return at(now, [&] { session_.interrupt(why, on); });
}

double Session::togglePause(double now) {
    return at(now, [this] { session_.togglePause(); });
}

double Session::toggleMute(double now) {
    return at(now, [this] { session_.toggleMute(); });
}

bool Session::works(const std::string& name) const {
    const auto code = keyCode(name);
    // An unnamed key counts as working nothing here, though key() still passes it on as -1.
    return code && session_.works({frontend::InputSource::Key, *code});
}

double Session::takeScores(double now) {
    return at(now, [this] { session_.readHiScores(); });
}

double Session::resetBests(double now) {
    return at(now, [this] { session_.resetBests(); });
}

void Session::command(frontend::Command command) {
    // A command without a row among the actions has no name to send, so the page hears nothing.
    if (const frontend::Action* row = frontend::actionFor(command)) page_.command(std::string(row->name));
}

void Session::setView(double width, double height, double pixelRatio) {
    geometry_ = frontend::ViewGeometry::fitted(lcd::kOpenedWidth, lcd::kHeight, static_cast<int>(width),
                                               static_cast<int>(height), pixelRatio);
    // CSS pixels times the ratio are canvas pixels, and the scale turns those into model units:
    // width 800 at ratio 2 and scale 4 gives 400.
    viewWidth_ = static_cast<int>(std::floor(width * pixelRatio / geometry_.scale));
    viewHeight_ = static_cast<int>(std::floor(height * pixelRatio / geometry_.scale));
    // Whatever was drawn before was placed by the old geometry.
    changeEverything();
}

std::vector<int> Session::drawList(const lcd::Rect& area) const {
    std::vector<int> list;
    for (const auto& [picture, r] : frontend::drawList(session_.device().screen(), session_.marks(), geometry_, area))
        list.insert(list.end(), {picture, r.left, r.top, r.width, r.height});
    return list;
}

void Session::areaChanged(const lcd::Rect& area, std::string_view) {
    const lcd::Rect r = geometry_.deviceRect(area);
    // One rectangle is kept and joined with each new one, however many changes come between two
    // calls of takeChanged.
    changed_ = changed_ ? frontend::unite(*changed_, r) : r;
}

std::vector<int> Session::takeChanged() {
    if (!changed_) return {};
    const lcd::Rect r = *changed_;
    changed_.reset();
    return {r.left, r.top, r.width, r.height};
}

std::optional<lcd::Item> Session::itemAt(double x, double y) const {
    const auto p = geometry_.toModel(x, y);
    return session_.device().itemAt(p.x, p.y);
}

std::string Session::hintAt(double x, double y) const {
    const auto item = itemAt(x, y);
    return item ? std::string(device::hintOf(*item).text) : std::string();
}

int Session::cursorAt(double x, double y) const {
    const auto item = itemAt(x, y);
    return static_cast<int>(item ? device::hintOf(*item).cursor : device::Cursor::Arrow);
}

}  // namespace web
