// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program keeps the user's files on Windows: the settings file in
// the roaming application data, the screenshots in the Pictures folder.
#include <filesystem>
#include <vector>

namespace winplatform {

// %APPDATA%\Kestrune\Kestrune.conf, its folder made when missing; empty when
// the user has no such folder, which the settings file takes as no place to
// keep settings.
std::filesystem::path userSettingsPath();
std::filesystem::path settingsPathIn(const std::filesystem::path& roamingAppData);

// The folders a screenshot is tried in, in order: the user's Pictures
// folder, then the profile folder (a Pictures folder that refuses the file
// passes to it); only those that are folders, and none without a profile.
std::vector<std::filesystem::path> picturesFolders();
std::vector<std::filesystem::path> picturesFoldersFrom(const std::filesystem::path& pictures,
                                                       const std::filesystem::path& profile);

}  // namespace winplatform
