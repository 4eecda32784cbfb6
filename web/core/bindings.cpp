// SPDX-License-Identifier: GPL-3.0-or-later
// The module's face to the page's script: the session, with the page's own
// object doing what the device asks of the page (web/core/page.h), and the
// store's rules for the copies of the scores the page keeps.
#include <emscripten/bind.h>

#include <memory>
#include <variant>

#include "frontend/settings_schema.h"
#include "game/miss.h"
#include "store/reg_text.h"
#include "store/score_transfer.h"
#include "web/core/session.h"

namespace web {
namespace {

using emscripten::val;

// The page's object, by its methods' names.
class ScriptPage final : public Page {
public:
    explicit ScriptPage(val page) : page_(std::move(page)) {}
    std::optional<std::string> openSound(int slot, const std::string& path) override {
        const val error = page_.call<val>("openSound", slot, path);
        if (error.isNull() || error.isUndefined()) return std::nullopt;
        return error.as<std::string>();
    }
    void closeSound(int slot) override { page_.call<void>("closeSound", slot); }
    void playSound(int slot) override { page_.call<void>("playSound", slot); }
    void stopSound(int slot) override { page_.call<void>("stopSound", slot); }
    void pauseSounds() override { page_.call<void>("pauseSounds"); }
    void resumeSounds() override { page_.call<void>("resumeSounds"); }
    void setVolume(int percent) override { page_.call<void>("setVolume", percent); }
    bool soundUnavailable() const override { return page_.call<bool>("soundUnavailable"); }
    void keepBest(const std::string& name, int value) override { page_.call<void>("keepBest", name, value); }
    void resetBests() override { page_.call<void>("resetBests"); }
    void showError(const std::string& text) override { page_.call<void>("showError", text); }

private:
    val page_;
};

// The page object first, so that the session is made with it.
class PageSession {
public:
    PageSession(val page, std::string scores, double now) : page_(std::move(page)), session_(page_, std::move(scores), now) {}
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

val takeChanged(PageSession& s) {
    const auto area = s.session().takeChanged();
    return val::array(area.begin(), area.end());
}

// The store's text with a best kept, as the page keeps it for every copy.
std::string keepBest(const std::string& text, const std::string& name, int value) {
    std::string held = store::transfer::fileToSave(text);
    auto offer = store::regtext::offerBest(held, "", name, value);
    return offer.text ? std::move(*offer.text) : held;
}

// Every sound the device may play, where the site keeps it.
val soundFiles() {
    val files = val::array();
    for (const char* file : sound::kSoundFiles) files.call<void>("push", sitePath(file));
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

}  // namespace
}  // namespace web

EMSCRIPTEN_BINDINGS(kestrune) {
    using namespace web;
    using emscripten::class_;
    using emscripten::function;
    class_<PageSession>("Session")
        .constructor<emscripten::val, std::string, double>()
        .function("start", &forward<&Session::start, double>)
        .function("play", &forward<&Session::play, double>)
        .function("alarm", &forward<&Session::alarm, double>)
        .function("pointerDown", &forward<&Session::pointerDown, double, int, double, double, int, bool>)
        .function("pointerMove", &forward<&Session::pointerMove, double, int, double, double, bool>)
        .function("pointerUp", &forward<&Session::pointerUp, double, int, double, double, int, bool>)
        .function("key", &forward<&Session::key, double, const std::string&, bool>)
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
        .function("takeScores", &forward<&Session::takeScores, double, std::string>)
        .function("muted", &forward<&Session::muted>)
        .function("setView", &forward<&Session::setView, double, double, double>)
        .function("scale", &forward<&Session::scale>)
        .function("drawList", &drawList)
        .function("takeChanged", &takeChanged)
        .function("clientWidth", &forward<&Session::clientWidth>)
        .function("hintAt", &forward<&Session::hintAt, double, double>)
        .function("cursorAt", &forward<&Session::cursorAt, double, double>)
        .function("scores", &forward<&Session::scores>)
        .function("screenText", &forward<&Session::screenText>);
    function("keepBest", &keepBest);
    function("readScoresFile", &readScoresFile);
    function("scoresFile", &scoresFile);
    function("resetBests", &resetBests);
    function("soundFiles", &soundFiles);
    function("pageSettings", &pageSettings);
}
