// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh folder made the current directory, with a SOUND folder in it, as
// the program finds its sounds; the directory before is restored after.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_wav.h"

namespace windows_sound_test {

class SoundFolder : public testing::Test {
protected:
    void SetUp() override {
        before_ = std::filesystem::current_path();
        folder_ = std::filesystem::temp_directory_path() /
                  ("kestrune-sound-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "SOUND");
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        std::filesystem::current_path(before_);
        std::filesystem::remove_all(folder_);
    }
    void sound(const char* name, const std::string& bytes) { sound_test::writeFile(folder_ / "SOUND" / name, bytes); }

private:
    std::filesystem::path before_;
    std::filesystem::path folder_;
};

}  // namespace windows_sound_test
