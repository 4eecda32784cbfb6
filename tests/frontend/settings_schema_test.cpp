// SPDX-License-Identifier: GPL-3.0-or-later
// The settings declared once: a new file is the one the program has always
// written, and each default reads back as a good value of its entry.
#include "frontend/settings_schema.h"

#include <gtest/gtest.h>

#include "frontend/ini_text.h"

#include <string>
#include <vector>

TEST(SettingsSchema, ANewFileIsTheOneTheProgramHasAlwaysWritten) {
    EXPECT_EQ(frontend::defaultSettingsText(),
              "[Keys]\nGameA=A\nGameB=B\nLeft=Left\nMute=M\nPause=P, Pause\nPlay=Return, Enter, Space\nReset=R\n"
              "Right=Right\nTime=T\n\n"
              "[Pad]\nGameA=a\nGameB=b\nLeft=dpleft\nPause=start\nRight=dpright\nTime=x\n\n"
              "[Pause]\nOnFocusLoss=false\n\n"
              "[Sound]\nVolume=100\n\n"
              "[View]\nZoom=100\n");
}

TEST(SettingsSchema, EveryDefaultReadsBackFromANewFileAsAGoodValue) {
    const frontend::IniText written(frontend::defaultSettingsText());
    for (const frontend::Setting& s : frontend::settingsSchema()) {
        // The menu's choices are not in a new file: their defaults read as they stand.
        const auto items = s.inNewFile ? written.items(s.group, s.name) : std::optional(frontend::iniListItems(s.defaultText));
        ASSERT_TRUE(items) << s.group << "/" << s.name;
        const auto parsed = frontend::parseSetting(s, *items);
        EXPECT_TRUE(parsed.value && parsed.error.empty()) << s.group << "/" << s.name << ": " << parsed.error;
    }
}

TEST(SettingsSchema, ThePagesOwnSettingsKeepTheirStorageKeys) {
    std::vector<std::string> keys;
    for (const frontend::Setting* s : frontend::kSettings)
        if (s->onPage) keys.push_back(frontend::pageKey(*s));
    EXPECT_EQ(keys, (std::vector<std::string>{"kestrune.volume", "kestrune.muted"})) << "a visitor's choices stay theirs";
}
