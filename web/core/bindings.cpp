// SPDX-License-Identifier: GPL-3.0-or-later
// The module's face to the page's script: the session, with the page's own
// object doing what the device asks of the page (web/core/page.h), and the
// store's rules for the copies of the scores the page keeps.
#include <emscripten/bind.h>

#include <memory>
#include <variant>

#include "frontend/pad_keys.h"
#include "frontend/settings_schema.h"
#include "game/miss.h"
#include "platform/paths.h"
#include "sound/channels.h"
#include "store/score_transfer.h"
#include "web/core/page_keys.h"
#include "web/core/session.h"
#include "web/core/web_keys.h"

namespace web {
namespace {

using emscripten::val;

// The page's object, by its methods' names: the sound backend's and the page's own.
class ScriptPage final : public Page {
public:
    explicit ScriptPage(val page) : page_(std::move(page)) {}
    std::optional<std::string> open(int slot, const std::string& hostPath) override {
        const val error = page_.call<val>("open", slot, hostPath);
        if (error.isNull() || error.isUndefined()) return std::nullopt;
        return error.as<std::string>();
    }
    void close(int slot) override { page_.call<void>("close", slot); }
    void play(int slot) override { page_.call<void>("play", slot); }
    void stop(int slot) override { page_.call<void>("stop", slot); }
    bool deviceUnavailable() const override { return page_.call<bool>("deviceUnavailable"); }
    void pauseAll() override { page_.call<void>("pauseAll"); }
    void resumeAll() override { page_.call<void>("resumeAll"); }
    void setVolume(int percent) override { page_.call<void>("setVolume", percent); }
    std::string scores() const override { return page_.call<std::string>("scores"); }
    void keepBest(const std::string& name, int value) override { page_.call<void>("keepBest", name, value); }
    void resetBests() override { page_.call<void>("resetBests"); }
    void showError(const std::string& text) override { page_.call<void>("showError", text); }
    void command(const std::string& name) override { page_.call<void>("command", name); }
    void mutedChanged(bool muted) override { page_.call<void>("mutedChanged", muted); }

private:
    val page_;
};

// The page object first, so that the session is made with it.
class PageSession {
public:
    PageSession(val page, double now) : page_(std::move(page)), session_(page_, now) {}
    Session& session() { return session_; }

private:
    ScriptPage page_;
    Session session_;
};

// The forwarding of each of the session's calls.
template <auto Method, typename... Args>
auto forward(PageSession& s, Args... args) {
    return (s.session().*Method)(args...);
}

val drawList(PageSession& s, int left, int top, int width, int height) {
    const auto list = s.session().drawList({left, top, width, height});
    return val::array(list.begin(), list.end());
}

void useKeys(PageSession& s, const PageKeys& keys) { s.session().useKeys(keys.bindings()); }

// Each action the player may bind: {name, what, keys, buttons}.
val keyRows(const PageKeys& keys) {
    val rows = val::array();
    for (const PageKeys::Row& r : keys.rows()) {
        val row = val::object();
        row.set("name", r.name);
        row.set("what", r.what);
        row.set("keys", r.keys);
        row.set("buttons", r.buttons);
        rows.call<void>("push", row);
    }
    return rows;
}

val takeChanged(PageSession& s) {
    const auto area = s.session().takeChanged();
    return val::array(area.begin(), area.end());
}

// Every sound the device may play, by the host path it opens it at.
val soundFiles() {
    val files = val::array();
    for (const char* file : sound::kSoundFiles) files.call<void>("push", platform::hostPath(file));
    return files;
}

std::string scoresFile(const std::string& text) { return store::transfer::fileToSave(text); }

// The store's text with the bests reset, as the page keeps it for every copy.
std::string resetBests(const std::string& text) { return store::transfer::resetBests(text, game::kBestNames); }

// A file read in: {text} with the bests raised, or {refused: why}.
val readScoresFile(const std::string& held, const std::string& file) {
    auto result = store::transfer::readIn(held, file, game::kBestNames);
    val out = val::object();
    if (auto* refused = std::get_if<store::transfer::Refused>(&result)) out.set("refused", refused->why);
    else out.set("text", std::get<std::string>(result));
    return out;
}

// The page's own settings by name: where the page keeps each, its default
// and, for a number, its range.
val pageSettings() {
    val settings = val::object();
    for (const frontend::Setting* s : frontend::kSettings) {
        if (!s->onPage) continue;
        val setting = val::object();
        setting.set("key", frontend::pageKey(*s));
        const frontend::SettingValue byDefault = frontend::defaultValue(*s);
        if (const bool* on = std::get_if<bool>(&byDefault)) {
            setting.set("byDefault", *on);
        } else {
            setting.set("byDefault", std::get<int>(byDefault));
            setting.set("min", s->min);
            setting.set("max", s->max);
        }
        settings.set(std::string(s->name), setting);
    }
    return settings;
}

// The pads as the standard layout's buttons held, the stick as the d-pad,
// by the rule the desktop's pads follow.
class PagePads {
public:
    // One pad's state: the indices of the buttons pressed and its stick's x.
    void read(int pad, val pressed, double stickX) {
        keys_.read(pad, emscripten::vecFromJSArray<int>(pressed), stickX);
    }
    void remove(int pad) { keys_.remove(pad); }
    // The buttons that went down or up since the last call: [button, down, ...].
    val changes() {
        val out = val::array();
        keys_.report([&](int button, bool down) {
            out.call<void>("push", button);
            out.call<void>("push", down);
        });
        return out;
    }

private:
    frontend::PadKeys keys_{*padButtonIndex("dpleft"), *padButtonIndex("dpright")};
};

}  // namespace
}  // namespace web

EMSCRIPTEN_BINDINGS(kestrune) {
    using namespace web;
    using emscripten::class_;
    using emscripten::function;
    class_<PageSession>("Session")
        .constructor<emscripten::val, double>()
        .function("start", &forward<&Session::start, double>)
        .function("play", &forward<&Session::play, double>)
        .function("alarm", &forward<&Session::alarm, double>)
        .function("pointerDown", &forward<&Session::pointerDown, double, int, double, double, int, bool>)
        .function("pointerMove", &forward<&Session::pointerMove, double, int, double, double, bool>)
        .function("pointerUp", &forward<&Session::pointerUp, double, int, double, double, int, bool>)
        .function("key", &forward<&Session::key, double, const std::string&, bool, bool>)
        .function("padButton", &forward<&Session::padButton, double, int, bool>)
        .function("hidden", &forward<&Session::hidden, double>)
        .function("shown", &forward<&Session::shown, double>)
        .function("menuUp", &forward<&Session::menuUp, double, bool>)
        .function("pickerUp", &forward<&Session::pickerUp, double, bool>)
        .function("togglePause", &forward<&Session::togglePause, double>)
        .function("toggleMute", &forward<&Session::toggleMute, double>)
        .function("setMuted", &forward<&Session::setMuted, bool>)
        .function("resetBests", &forward<&Session::resetBests, double>)
        .function("setVolume", &forward<&Session::setVolume, int>)
        .function("paused", &forward<&Session::paused>)
        .function("pausedByPlayer", &forward<&Session::pausedByPlayer>)
        .function("pausable", &forward<&Session::pausable>)
        .function("works", &forward<&Session::works, const std::string&>)
        .function("takeScores", &forward<&Session::takeScores, double>)
        .function("muted", &forward<&Session::muted>)
        .function("setView", &forward<&Session::setView, double, double, double>)
        .function("scale", &forward<&Session::scale>)
        .function("drawList", &drawList)
        .function("takeChanged", &takeChanged)
        .function("hintAt", &forward<&Session::hintAt, double, double>)
        .function("cursorAt", &forward<&Session::cursorAt, double, double>)
        .function("screenText", &forward<&Session::screenText>)
        .function("useKeys", &useKeys);
    class_<PageKeys>("Keys")
        .constructor<std::string>()
        .class_function("storageKey", &PageKeys::storageKey)
        .function("rows", &keyRows)
        .function("listen", &PageKeys::listen)
        .function("listeningTo", &PageKeys::listeningTo)
        .function("answerKey", &PageKeys::answerKey)
        .function("answerButton", &PageKeys::answerButton)
        .function("escape", &PageKeys::escape)
        .function("keep", &PageKeys::keep)
        .function("cancel", &PageKeys::cancel)
        .function("restoreDefaults", &PageKeys::restoreDefaults)
        .function("status", &PageKeys::status)
        .function("refused", &PageKeys::refused)
        .function("canKeep", &PageKeys::canKeep)
        .function("canCancel", &PageKeys::canCancel)
        .function("text", &PageKeys::text)
        .function("actionOfKey", &PageKeys::actionOfKey);
    // The cursor kinds, by the names the page's style sheet gives them.
    emscripten::enum_<device::Cursor>("Cursor")
        .value("Arrow", device::Cursor::Arrow)
        .value("Hand", device::Cursor::Hand)
        .value("Help", device::Cursor::Help);
    class_<PagePads>("Pads")
        .constructor<>()
        .function("read", &PagePads::read)
        .function("remove", &PagePads::remove)
        .function("changes", &PagePads::changes);
    function("keepBest", &withBest);
    function("readScoresFile", &readScoresFile);
    function("scoresFile", &scoresFile);
    function("resetBests", &resetBests);
    function("soundFiles", &soundFiles);
    function("pageSettings", &pageSettings);
}
