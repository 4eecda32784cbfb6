// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkits' edges of the input bindings: keys by Qt's portable names, one
// key without modifiers nor a modifier alone; pad buttons by SDL's names; the
// defaults through them give exactly the codes the device tests; a settings
// file names its keys and buttons so; and its entries that take the window's
// keys or another device key's are refused by name.
#include <QTemporaryDir>

#include <SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/window_keys.h"
#include "drivers/gamepad.h"
#include "drivers/key_names.h"
#include "frontend/settings.h"
#include "game/input.h"

namespace {

using frontend::InputSource;

// The bindings with the real Qt and SDL name translators. The window's own keys are not given
// here; the last test takes them in through app::windowTranslators().
frontend::InputBindings realBindings() { return frontend::InputBindings({.key = drivers::qtKey, .padButton = drivers::padButton}); }

}  // namespace

TEST(InputEdges, KeysByQtsPortableNamesOneWithoutModifiersAndButtonsBySdlsNames) {
    // Spaces around a name are dropped. A list such as "A, B" is no single key and is refused
    // here, while the settings file below does accept "F5, Z" as two keys for one entry.
    const std::pair<const char*, std::optional<int>> keys[] = {
        {"A", Qt::Key_A},   {"F5", Qt::Key_F5}, {"Space", Qt::Key_Space}, {" Z ", Qt::Key_Z},
        {"Pause", Qt::Key_Pause}, {"Ctrl+P", std::nullopt}, {"Nonsense", std::nullopt}, {"A, B", std::nullopt},
        {"", std::nullopt},
        // A modifier alone, by any of its names.
        {"Ctrl", std::nullopt}, {"Control", std::nullopt}, {"Shift", std::nullopt}, {"Alt", std::nullopt},
        {"Meta", std::nullopt}, {"AltGr", std::nullopt}, {"Super", std::nullopt}, {"CapsLock", Qt::Key_CapsLock},
        {"Esc", Qt::Key_Escape}, {"F11", Qt::Key_F11},
    };
    // The expected code is itself optional, so one comparison covers both the accepted and the
    // refused names.
    for (const auto& [name, code] : keys) EXPECT_EQ(drivers::qtKey(name), code) << name;
    const std::pair<const char*, std::optional<int>> buttons[] = {
        {"y", SDL_CONTROLLER_BUTTON_Y}, {"leftshoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {"trigger", std::nullopt},      {"", std::nullopt},
    };
    for (const auto& [name, code] : buttons) EXPECT_EQ(drivers::padButton(name), code) << name;
}

TEST(InputEdges, TheDefaultsGiveTheCodesTheDeviceTestsAndAnyOtherInputNone) {
    const auto bindings = realBindings();
    // The arrows are given as plain numbers, so a change to the constants for them would be
    // noticed. Several keys may share one code, as P and Pause do, and a key that is bound to
    // nothing gives kVkOther and no error.
    const std::pair<int, int> keys[] = {
        {Qt::Key_Left, 37},           {Qt::Key_Right, 39},          {Qt::Key_A, game::kVkGameA},
        {Qt::Key_B, game::kVkGameB},  {Qt::Key_T, game::kVkTime},   {Qt::Key_R, game::kVkReset},
        {Qt::Key_P, game::kVkPause},  {Qt::Key_Pause, game::kVkPause}, {Qt::Key_M, game::kVkMute},
        {Qt::Key_Return, game::kVkReturn}, {Qt::Key_Enter, game::kVkReturn}, {Qt::Key_Space, game::kVkReturn},
        {Qt::Key_F1, game::kVkOther}, {Qt::Key_Escape, game::kVkOther}, {Qt::Key_Up, game::kVkOther},
        {Qt::Key_C, game::kVkOther},
    };
    // An input is a source together with a code, so a key and a pad button with equal numbers stay
    // apart.
    for (auto [qtKey, code] : keys) EXPECT_EQ(bindings.deviceKeyCode({InputSource::Key, qtKey}), code) << qtKey;
    const std::pair<int, int> buttons[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, game::kVkLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, game::kVkRight},
        {SDL_CONTROLLER_BUTTON_A, game::kVkGameA},        {SDL_CONTROLLER_BUTTON_B, game::kVkGameB},
        {SDL_CONTROLLER_BUTTON_X, game::kVkTime},         {SDL_CONTROLLER_BUTTON_START, game::kVkPause},
        {SDL_CONTROLLER_BUTTON_Y, game::kVkOther},        {SDL_CONTROLLER_BUTTON_BACK, game::kVkOther},
    };
    for (auto [button, code] : buttons)
        EXPECT_EQ(bindings.deviceKeyCode({InputSource::PadButton, button}), code) << button;
}

TEST(InputEdges, ASettingsFileBindsKeysAndButtonsByTheirNamesAndNamesEachBadOne) {
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("Kestrune.conf").toStdString();
    // The stream is a temporary that is closed at the end of this statement, so the whole text is
    // on disk before SettingsFile reads it.
    std::ofstream(file) << "[Keys]\nGameA=Ctrl+Nonsense\nGameB=F5, Z\nJump=J\n[Pad]\nTime=y\nGameA=trigger\n";
    std::vector<std::string> messages;
    // The callback writes into messages, which is therefore declared first and outlives the
    // settings.
    const frontend::SettingsFile settings(file, [&](const std::string& m) { messages.push_back(m); });
    // Starts with the defaults, which readSettings() then changes in place.
    auto bindings = realBindings();
    frontend::readSettings(settings, bindings);
    // A good entry replaces the defaults of its device key: with GameB=F5, Z the B key gives
    // kVkOther, and with Time=y so does the pad's X. A bad entry leaves them alone, so A still
    // gives GameA on the keyboard and on the pad.
    const std::pair<frontend::Input, int> read[] = {
        {{InputSource::Key, Qt::Key_A}, game::kVkGameA},  {{InputSource::Key, Qt::Key_F5}, game::kVkGameB},
        {{InputSource::Key, Qt::Key_Z}, game::kVkGameB},  {{InputSource::Key, Qt::Key_B}, game::kVkOther},
        {{InputSource::PadButton, SDL_CONTROLLER_BUTTON_Y}, game::kVkTime},
        {{InputSource::PadButton, SDL_CONTROLLER_BUTTON_X}, game::kVkOther},
        {{InputSource::PadButton, SDL_CONTROLLER_BUTTON_A}, game::kVkGameA},
    };
    for (const auto& [input, code] : read) EXPECT_EQ(bindings.deviceKeyCode(input), code) << input.code;
    const std::string prefix = "settings: " + file.string() + ": ";
    // Compared whole, so a good entry must not cause a message, and a bad one must cause just one.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            prefix + "Keys/GameA: GameA: not a key: Ctrl+Nonsense: its default is used",
                            prefix + "unknown entry Jump in [Keys]",
                            prefix + "Pad/GameA: GameA: not a pad button: trigger: its default is used",
                        }));
}

TEST(InputEdges, ASettingsFileCannotTakeTheWindowsKeysNorAnotherDeviceKeysAndSaysWhich) {
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("Kestrune.conf").toStdString();
    // Each entry is refused for one of three reasons: the key belongs to the window, as F1 and Esc
    // do, it is bound to something else already, as Left and F11 are, or it is no key at all, as
    // Control alone.
    std::ofstream(file) << "[Keys]\nPause=Left\nMute=Escape\nTime=F1\nRight=F11\nPlay=Esc\nLeft=A\nGameB=Control\n"
                           "Reset=F2, F3, F4\n[Pad]\nMute=start\n";
    std::vector<std::string> messages;
    const frontend::SettingsFile settings(file, [&](const std::string& m) { messages.push_back(m); });
    // Unlike realBindings(), these translators also tell which keys belong to the window, without
    // which F1 or Esc could be bound to a device key.
    frontend::InputBindings bindings(app::windowTranslators());
    frontend::readSettings(settings, bindings);
    // Every refused entry keeps its default, so Left=A leaves A with GameA and the Left key with
    // Left. F11 is bound to FullScreen, yet as a device key it gives kVkOther.
    const std::pair<frontend::Input, int> read[] = {
        {{InputSource::Key, Qt::Key_Left}, game::kVkLeft},   {{InputSource::Key, Qt::Key_P}, game::kVkPause},
        {{InputSource::Key, Qt::Key_M}, game::kVkMute},      {{InputSource::Key, Qt::Key_T}, game::kVkTime},
        {{InputSource::Key, Qt::Key_Right}, game::kVkRight}, {{InputSource::Key, Qt::Key_Return}, game::kVkReturn},
        {{InputSource::Key, Qt::Key_A}, game::kVkGameA},     {{InputSource::Key, Qt::Key_B}, game::kVkGameB},
        {{InputSource::Key, Qt::Key_R}, game::kVkReset},     {{InputSource::Key, Qt::Key_Control}, game::kVkOther},
        {{InputSource::Key, Qt::Key_Escape}, game::kVkOther}, {{InputSource::Key, Qt::Key_F1}, game::kVkOther},
        {{InputSource::Key, Qt::Key_F11}, game::kVkOther},
        {{InputSource::PadButton, SDL_CONTROLLER_BUTTON_START}, game::kVkPause},
    };
    for (const auto& [input, code] : read) EXPECT_EQ(bindings.deviceKeyCode(input), code) << input.code;
    const std::string prefix = "settings: " + file.string() + ": ";
    const std::string keeps = ": its default is used";
    // The messages do not follow the file, where Pause comes first and GameB near the end. Left is
    // handled before Pause: it is refused A and keeps its default key, so Pause=Left then finds
    // that key taken. The list for Reset gives one message, which names its first bad key, F2.
    // Keys are quoted as the file spells them, Esc or Escape.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            prefix + "Keys/GameB: GameB: not a key: Control" + keeps,
                            prefix + "Keys/Left: Left: A is bound to GameA already" + keeps,
                            prefix + "Keys/Right: Right: F11 is bound to FullScreen already" + keeps,
                            prefix + "Keys/Time: Time: F1 is the window's own key" + keeps,
                            prefix + "Keys/Reset: Reset: F2 is the window's own key" + keeps,
                            prefix + "Keys/Play: Play: Esc is the window's own key" + keeps,
                            prefix + "Keys/Pause: Pause: Left is bound to Left already" + keeps,
                            prefix + "Keys/Mute: Mute: Escape is the window's own key" + keeps,
                            prefix + "Pad/Mute: Mute: start is bound to Pause already" + keeps,
                        }));
}
