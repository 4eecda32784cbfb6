// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's names both ways: Keys... writes the name of the key pressed,
// and the settings file's reader must take it back as that key.
#include <gtest/gtest.h>

#include <windows.h>

#include "windows/virtual_keys.h"

namespace {

TEST(VirtualKeys, AKeyPressedIsNamedAsTheSettingsFileNamesItAndReadBack) {
    const struct {
        int code;
        const char* name;
    } cases[] = {
        {'N', "N"},          {'7', "7"},         {VK_F5, "F5"},          {VK_F24, "F24"},
        {VK_LEFT, "Left"},   {VK_SPACE, "Space"}, {VK_ESCAPE, "Esc"},    {VK_INSERT, "Ins"},
        {VK_DELETE, "Del"},  {VK_NEXT, "PgDown"}, {VK_OEM_PLUS, "="},    {windows::kKeypadEnter, "Enter"},
        {VK_RETURN, "Return"}, {'0' | frontend::kCtrl, "Ctrl+0"}, {VK_OEM_MINUS | frontend::kCtrl, "Ctrl+-"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(windows::portableKeyName(c.code), c.name);
        const frontend::InputBindings bindings(windows::windowTranslators());
        EXPECT_TRUE(bindings.whyNot("Mute", frontend::InputSource::Key, c.name).find("not a key") == std::string::npos)
            << c.name;
    }
    // Keys the settings file has no name for are named by none.
    EXPECT_EQ(windows::portableKeyName(VK_NUMPAD5), "");
    EXPECT_EQ(windows::portableKeyName(VK_OEM_1), "");
}

}  // namespace
