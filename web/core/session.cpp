// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/core/session.h"

#include <algorithm>
#include <cmath>

#include "web/core/web_keys.h"

namespace web {

namespace {

game::MouseButton mouseButton(int button) {
    // The DOM's numbering: 0 main, 1 middle, 2 secondary.
    switch (button) {
        case 1: return game::MouseButton::Middle;
        case 2: return game::MouseButton::Right;
        default: return game::MouseButton::Left;
    }
}

}  // namespace

Session::Session(Page& page, double now)
    : errors_(page),
      store_(page, errors_),
      window_(game::Collaborators{page, store_, time_, errors_}, *this),
      clock_(window_.scheduler()),
      bindings_({.key = keyCode, .padButton = padButtonIndex, .windowKeys = pageKeys()}),
      origin_(now) {
    window_.setScreenListener(this);
}

double Session::dispatch(double now, const std::function<void()>& event) {
    const auto deadline = clock_.dispatch(static_cast<platform::Millis>(std::floor(now - origin_)), event);
    return deadline ? origin_ + static_cast<double>(*deadline) : -1;
}

double Session::start(double now) {
    return dispatch(now, [this] { window_.FormCreate(); });
}

double Session::play(double now) {
    return dispatch(now, [this] { window_.Puls_PlayClick(viewWidth_, viewHeight_); });
}

double Session::alarm(double now) {
    return dispatch(now, [] {});
}

// The push buttons, the ones a finger may miss by a little; the reset hole
// stays as hard to hit as on the device.
constexpr lcd::Item kFingerButtons[] = {lcd::Item::Puls_Left, lcd::Item::Puls_Right, lcd::Item::Puls_GameA,
                                        lcd::Item::Puls_GameB, lcd::Item::Puls_Time};

frontend::Point Session::fingerPoint(double x, double y) const {
    const auto p = geometry_.toModel(x, y);
    const auto under = window_.itemAt(p.x, p.y);
    if (under && device::keyOfButton(*under)) return p;
    double nearest = kFingerReach;
    frontend::Point pressed = p;
    for (const lcd::Item item : kFingerButtons) {
        if (!window_.screen().visible(item)) continue;
        // In CSS points, from the point to the button's edge.
        const lcd::Rect r = geometry_.logicalRect(lcd::info(item).rect);
        const double dx = std::max({r.left - x, 0.0, x - (r.left + r.width)});
        const double dy = std::max({r.top - y, 0.0, y - (r.top + r.height)});
        const double distance = std::hypot(dx, dy);
        if (distance > nearest) continue;
        nearest = distance;
        const lcd::Rect& m = lcd::info(item).rect;
        pressed = {m.left + m.width / 2, m.top + m.height / 2};
    }
    return pressed;
}

double Session::pointerDown(double now, int id, double x, double y, int button, bool touch) {
    const auto p = touch ? fingerPoint(x, y) : geometry_.toModel(x, y);
    return dispatch(now, [&] {
        if (!mousePointer_ || *mousePointer_ == id) {
            mousePointer_ = id;
            return window_.mouseDown(p.x, p.y, mouseButton(button));
        }
        const auto item = window_.itemAt(p.x, p.y);
        const auto key = item ? device::keyOfButton(*item) : std::nullopt;
        if (!key || fingerKeys_.contains(id)) return;
        fingerKeys_[id] = *key;
        window_.keyDown(*key);
    });
}

double Session::pointerMove(double now, int id, double x, double y, bool leftHeld) {
    const auto p = geometry_.toModel(x, y);
    return dispatch(now, [&] {
        if (mousePointer_ == id) window_.mouseMove(p.x, p.y, leftHeld);
    });
}

double Session::pointerUp(double now, int id, double x, double y, int button, bool anyHeld) {
    const auto p = geometry_.toModel(x, y);
    return dispatch(now, [&] {
        if (mousePointer_ == id) {
            if (!anyHeld) mousePointer_.reset();
            return window_.mouseUp(p.x, p.y, mouseButton(button), anyHeld);
        }
        const auto held = fingerKeys_.find(id);
        if (held == fingerKeys_.end()) return;
        const int key = held->second;
        fingerKeys_.erase(held);
        window_.keyUp(key);
    });
}

double Session::key(double now, const std::string& name, bool down) {
    const auto code = keyCode(name);
    const int deviceKey = code ? bindings_.deviceKeyCode({frontend::InputSource::Key, *code}) : game::kVkOther;
    return dispatch(now, [&] { down ? window_.keyDown(deviceKey) : window_.keyUp(deviceKey); });
}

double Session::padButton(double now, int index, bool down) {
    const int deviceKey = bindings_.deviceKeyCode({frontend::InputSource::PadButton, index});
    return dispatch(now, [&] { down ? window_.keyDown(deviceKey) : window_.keyUp(deviceKey); });
}

double Session::away(double now, Away why, bool on) {
    return dispatch(now, [&] {
        const unsigned was = away_;
        away_ = on ? away_ | why : away_ & ~static_cast<unsigned>(why);
        if (on && !window_.gamePaused()) {
            window_.pauseGame();
            pausedWhileAway_ = window_.gamePaused();
        } else if (was && !away_) {
            if (pausedWhileAway_ && window_.gamePaused()) window_.resumeGame();
            pausedWhileAway_ = false;
        }
    });
}

double Session::togglePause(double now) {
    return dispatch(now, [this] {
        if (window_.gamePaused() && !pausedWhileAway_) window_.resumeGame();
        else window_.pauseGame();
        pausedWhileAway_ = false;
    });
}

double Session::toggleMute(double now) {
    return dispatch(now, [this] { window_.toggleMute(); });
}

bool Session::works(const std::string& name) const {
    const auto code = keyCode(name);
    return code && bindings_.deviceKeyCode({frontend::InputSource::Key, *code}) != game::kVkOther;
}

double Session::takeScores(double now) {
    return dispatch(now, [this] { window_.readHiScores(); });
}

double Session::resetBests(double now) {
    return dispatch(now, [this] { window_.resetBests(); });
}

void Session::setView(double width, double height, double pixelRatio) {
    geometry_ = frontend::ViewGeometry::fitted(lcd::kOpenedWidth, lcd::kHeight, static_cast<int>(width),
                                               static_cast<int>(height), pixelRatio);
    viewWidth_ = static_cast<int>(std::floor(width * pixelRatio / geometry_.scale));
    viewHeight_ = static_cast<int>(std::floor(height * pixelRatio / geometry_.scale));
    changeEverything();
}

namespace {

bool overlap(const lcd::Rect& a, const lcd::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

lcd::Rect unite(const lcd::Rect& a, const lcd::Rect& b) {
    const int left = std::min(a.left, b.left);
    const int top = std::min(a.top, b.top);
    return {left, top, std::max(a.left + a.width, b.left + b.width) - left,
            std::max(a.top + a.height, b.top + b.height) - top};
}

}  // namespace

std::vector<int> Session::drawList(const lcd::Rect& area) const {
    std::vector<int> list;
    const lcd::Screen& screen = window_.screen();
    for (std::size_t i = 0; i < lcd::kItemCount; ++i) {
        const auto item = static_cast<lcd::Item>(i);
        const auto picture = screen.pictureOf(item);
        if (!picture) continue;
        const lcd::Rect r = geometry_.deviceRect(lcd::info(item).rect);
        if (!overlap(r, area)) continue;
        list.insert(list.end(), {lcd::index(*picture), r.left, r.top, r.width, r.height});
    }
    return list;
}

void Session::itemChanged(lcd::Item item) {
    const lcd::Rect r = geometry_.deviceRect(lcd::info(item).rect);
    changed_ = changed_ ? unite(*changed_, r) : r;
}

std::vector<int> Session::takeChanged() {
    if (!changed_) return {};
    const lcd::Rect r = *changed_;
    changed_.reset();
    return {r.left, r.top, r.width, r.height};
}

std::optional<lcd::Item> Session::itemAt(double x, double y) const {
    const auto p = geometry_.toModel(x, y);
    return window_.itemAt(p.x, p.y);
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
