// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/platform/user_folders.h"

#include <windows.h>
// Declared in terms of windows.h.
#include <shlobj.h>

namespace winplatform {

namespace {

// Works out the settings file's path and the folders for screenshots. The functions without
// parameters ask Windows for the known folders and pass them to settingsPathIn() and
// picturesFoldersFrom(), which do the rest on whatever paths they get. A folder Windows cannot
// give travels as an empty path.
std::filesystem::path knownFolder(const KNOWNFOLDERID& id) {
    PWSTR folder = nullptr;
    std::filesystem::path found;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &folder))) found = folder;
    // The buffer is the caller's to free even when the call failed; a null pointer does no harm
    // here.
    CoTaskMemFree(folder);
    return found;
}

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path userSettingsPath() { return settingsPathIn(knownFolder(FOLDERID_RoamingAppData)); }

std::filesystem::path settingsPathIn(const std::filesystem::path& roamingAppData) {
    if (roamingAppData.empty()) return {};
    const auto folder = roamingAppData / L"Kestrune";
    // A folder that cannot be made shows when the file cannot be written.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder / L"Kestrune.conf";
}

std::vector<std::filesystem::path> picturesFolders() {
    return picturesFoldersFrom(knownFolder(FOLDERID_Pictures), knownFolder(FOLDERID_Profile));
}

std::vector<std::filesystem::path> picturesFoldersFrom(const std::filesystem::path& pictures,
                                                       const std::filesystem::path& profile) {
    if (!isFolder(profile)) return {};
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    // Pictures may be the profile folder itself, perhaps spelled differently; comparing the
    // folders rather than their names keeps it from being listed twice.
    if (isFolder(pictures) && !std::filesystem::equivalent(pictures, profile, error)) folders.push_back(pictures);
    folders.push_back(profile);
    return folders;
}

}  // namespace winplatform
