// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: defaults and one message when it is missing (then written
// with the defaults) or damaged (then left alone), a message naming each bad
// entry, and the keys, volume and pause read from it.
#include "app/control_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <SDL.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/input.h"
#include "support/scratch_file.h"

namespace {

// Each test puts some text, or nothing, at a scratch path, reads it with app::Settings into the
// control settings and the two key maps, and then checks the values, the messages and the file's
// bytes. Every read opens a new Settings, so a second read depends on what is on the disk.
// Messages pile up in the fixture until a test clears them. The keyboard map comes from the test,
// while the pad map stays in the fixture.
struct SettingsFile : testing_support::ScratchFile {
    SettingsFile() : ScratchFile("Quillmere/Kestrune.conf") {}
    std::vector<std::string> messages;
    drivers::PadMap pad;
    app::ControlSettings read(app::KeyMap& keys) {
        app::Settings settings(path, [this](const std::string& m) { messages.push_back(m); });
        return app::readControlSettings(settings, keys, pad);
    }
};

void expectDefaults(const app::ControlSettings& read, const app::KeyMap& keys) {
    EXPECT_EQ(read.volume, 100);
    EXPECT_FALSE(read.pauseOnFocusLoss);
    EXPECT_EQ(keys.deviceKeyCode(Qt::Key_A), game::kVkGameA);
    EXPECT_EQ(keys.deviceKeyCode(Qt::Key_P), game::kVkPause);
}

}  // namespace

TEST(SettingsFile, MissingGivesTheDefaultsWithOneMessageAndIsWrittenWithThem) {
    SettingsFile f;
    app::KeyMap keys;
    expectDefaults(f.read(keys), keys);
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_NE(f.messages[0].find("not found"), std::string::npos) << f.messages[0];
    const QByteArray written = f.contents();
    // The search minds upper and lower case, so "GameA=A" for the keyboard and "GameA=a" for the
    // pad are two separate checks.
    for (const char* line : {"Volume=100", "OnFocusLoss=false", "GameA=A", "Play=Return, Enter, Space", "Pause=P, Pause",
                             "[Pad]", "GameA=a", "Pause=start"})
        EXPECT_TRUE(written.contains(line)) << line << " in\n" << written.toStdString();

    f.messages.clear();
    // A new map, so that no binding can be left over from the first read.
    app::KeyMap again;
    expectDefaults(f.read(again), again);
    // The streamed part is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(f.messages.empty()) << f.messages.front();
    EXPECT_EQ(f.contents(), written);
}

TEST(SettingsFile, EntriesAreReadAndEachBadOneFallsBackWithAMessageNamingIt) {
    SettingsFile f;
    // Five entries are bad, each in its own way: a volume that is no number, a key with a
    // modifier, an unknown name, an empty binding and an unknown pad button. The good ones between
    // them must still take effect.
    const QByteArray text =
        "; mine\n[Sound]\nVolume=loud\n[Pause]\nOnFocusLoss=true\n"
        "[Keys]\nGameA=Ctrl+X\nGameB=F5, Z\nJump=J\nReset=\n[Pad]\nTime=y\nGameA=trigger\n";
    f.write(text);
    app::KeyMap keys;
    const auto read = f.read(keys);
    EXPECT_EQ(read.volume, 100);
    EXPECT_TRUE(read.pauseOnFocusLoss);
    EXPECT_EQ(keys.deviceKeyCode(Qt::Key_A), game::kVkGameA) << "a bad binding keeps the default";
    EXPECT_EQ(keys.deviceKeyCode(Qt::Key_F5), game::kVkGameB);
    EXPECT_EQ(keys.deviceKeyCode(Qt::Key_Z), game::kVkGameB);
    // The list F5, Z stands in place of GameB's default instead of adding to it, so B no longer
    // gives GameB.
    EXPECT_EQ(keys.deviceKeyCode(Qt::Key_B), game::kVkOther);
    EXPECT_EQ(keys.deviceKeyCode(Qt::Key_R), game::kVkReset);
    EXPECT_EQ(f.pad.deviceKeyCode(SDL_CONTROLLER_BUTTON_Y), game::kVkTime);
    EXPECT_EQ(f.pad.deviceKeyCode(SDL_CONTROLLER_BUTTON_X), game::kVkOther);
    EXPECT_EQ(f.pad.deviceKeyCode(SDL_CONTROLLER_BUTTON_A), game::kVkGameA) << "a bad binding keeps the default";
    ASSERT_EQ(f.messages.size(), 5u);
    const char* named[] = {"Sound/Volume", "Keys/GameA", "Keys/Jump", "Keys/Reset", "Pad/GameA"};
    for (const char* entry : named) {
        const auto hit = std::count_if(f.messages.begin(), f.messages.end(),
                                       [&](const std::string& m) { return m.find(entry) != std::string::npos; });
        // The total of five alone would also pass with one entry reported twice and another not at
        // all.
        EXPECT_EQ(hit, 1) << entry;
    }
    EXPECT_EQ(f.contents(), text) << "the user's file is never rewritten";
}

TEST(SettingsFile, VolumeOutsideItsRangeFallsBackAndInsideIsTaken) {
    // The first element spells out std::tuple so that the braced ones after it can take its type.
    for (const auto& [entry, volume, bad] : {std::tuple{"0", 0, false}, {"100", 100, false}, {" 40 ", 40, false},
                                             {"101", 100, true}, {"-1", 100, true}, {"4.5", 100, true}}) {
        SettingsFile f;
        f.write(QByteArray("[Sound]\nVolume=") + entry + "\n");
        app::KeyMap keys;
        EXPECT_EQ(f.read(keys).volume, volume) << entry;
        // 100 is both an allowed volume and the fallback, so only the message tells "100" taken
        // from "101" refused.
        EXPECT_EQ(f.messages.size(), bad ? 1u : 0u) << entry;
    }
}

TEST(SettingsFile, DamagedOrUnreadableGivesTheDefaultsWithOneMessageAndIsLeftAsItIs) {
    SettingsFile damaged;
    // Only the first header lacks its bracket. Volume=20 and GameA=F5 are well formed, yet neither
    // may be used: damage anywhere here turns down the whole file.
    const QByteArray text = "[Sound\nVolume=20\n[Keys]\nGameA=F5\n";
    damaged.write(text);
    app::KeyMap keys;
    expectDefaults(damaged.read(keys), keys);
    ASSERT_EQ(damaged.messages.size(), 1u);
    EXPECT_NE(damaged.messages[0].find("damaged"), std::string::npos) << damaged.messages[0];
    EXPECT_EQ(damaged.contents(), text);

    SettingsFile folder;
    // A folder under the file's name cannot be read as a file even by root, whom permission bits
    // would not stop.
    QDir(folder.dir.path()).mkpath("Quillmere/Kestrune.conf");
    app::KeyMap keys2;
    expectDefaults(folder.read(keys2), keys2);
    ASSERT_EQ(folder.messages.size(), 1u);
    EXPECT_NE(folder.messages[0].find("cannot be read"), std::string::npos) << folder.messages[0];
    EXPECT_TRUE(QFileInfo(folder.path).isDir());
}
