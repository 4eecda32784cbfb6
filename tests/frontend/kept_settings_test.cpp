// SPDX-License-Identifier: GPL-3.0-or-later
// The settings a shell applies while it runs: the file's values applied at
// start, a choice applied and kept once, a state's own change kept as it is
// told, and nothing told once the settings have gone.
#include "frontend/kept_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// A window's state as a shell holds it: the mute tells its changes, the volume does not.
struct State {
    int volume = 100;
    bool muted = false;
    bool fullScreen = false;
    std::function<void(bool)> onMutedChanged;
    // Setting the value already held tells nothing, so a repeated mute causes no second call. The
    // handler is empty until a KeptSettings has put one there, and calling an empty std::function
    // would throw, hence the test before the call.
    void setMuted(bool on) {
        if (on == muted) return;
        muted = on;
        if (onMutedChanged) onMutedChanged(on);
    }
};

// The links capture this, so a Kept has to stay where it was built. kept is the last member and so
// is destroyed first: as it goes it clears onMutedChanged, for which state must still be alive.
struct Kept {
    State state;
    std::vector<std::string> written;  // group/name=text
    std::optional<frontend::KeptSettings> kept{std::in_place, [this](const frontend::Setting& s, const std::string& text) {
        written.push_back(std::string(s.group) + "/" + std::string(s.name) + "=" + text);
    }};
    Kept() {
        kept->link(frontend::kVolume, {.current = [this] { return state.volume; }, .apply = [this](int v) { state.volume = v; }});
        kept->link(frontend::kMuted, {.current = [this] { return state.muted; },
                                      .apply = [this](bool on) { state.setMuted(on); },
                                      .watch = [this](std::function<void(bool)> told) { state.onMutedChanged = std::move(told); }});
        kept->link(frontend::kFullScreen, {.current = [this] { return state.fullScreen; },
                                           .apply = [this](bool on) { state.fullScreen = on; },
                                           .atStart = false});
    }
};

frontend::Settings chosen(int volume, bool muted, bool fullScreen) {
    frontend::Settings s;
    s.store(frontend::kVolume, volume);
    s.store(frontend::kMuted, muted);
    s.store(frontend::kFullScreen, fullScreen);
    return s;
}

}  // namespace

TEST(KeptSettings, StartAppliesTheFilesValuesWithoutWritingThemBackAndLeavesTheLaterOnesToTheShell) {
    Kept k;
    // Muted goes from false to true here, and whatever its handler is told of that must not be
    // written as a change.
    k.kept->start(chosen(60, true, true));
    EXPECT_EQ(k.state.volume, 60);
    EXPECT_TRUE(k.state.muted);
    EXPECT_FALSE(k.state.fullScreen) << "full screen waits for the window to show";
    EXPECT_TRUE(k.written.empty()) << "what the file gave is in the file";
    EXPECT_EQ(std::get<int>(k.kept->current(frontend::kVolume)), 60);
    EXPECT_TRUE(k.kept->linked(frontend::kMuted));
    EXPECT_FALSE(k.kept->linked(frontend::kZoom));
    EXPECT_THROW(k.kept->current(frontend::kZoom), std::logic_error);
}

// Volume has no watch, so choose itself has to write it. Muted is watched, so a choice could be
// written twice, once by choose and once through the handler. Four changes must give exactly four
// lines: setMuted(false) goes past choose and is still written through the watch.
TEST(KeptSettings, AChoiceIsAppliedAndKeptOnceAndAStatesOwnChangeIsKeptAsItIsTold) {
    Kept k;
    k.kept->start(chosen(100, false, false));
    k.kept->choose(frontend::kVolume, 25);
    k.kept->choose(frontend::kMuted, true);
    k.state.setMuted(false);  // its key
    k.kept->choose(frontend::kFullScreen, true);
    EXPECT_EQ(k.state.volume, 25);
    EXPECT_TRUE(k.state.fullScreen);
    EXPECT_EQ(k.written, (std::vector<std::string>{"Sound/Volume=25", "Sound/Muted=true", "Sound/Muted=false",
                                                   "View/FullScreen=true"}));
}

TEST(KeptSettings, GoneTheyAreToldNothing) {
    Kept k;
    k.kept->start(chosen(100, false, false));
    // The state outlives its settings here. A handler left behind would call into a destroyed
    // object at the next change of the mute.
    k.kept.reset();
    EXPECT_FALSE(k.state.onMutedChanged);
}
