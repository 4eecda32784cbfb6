// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every shell's screenshot key shares beside its toolkit's picture and
// files: the file's name for the moment, the names tried when it is taken,
// the folders tried in turn and the line that tells where the shot went or
// why it was not saved.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace frontend {

// "Kestrune <date> <time>", the local time's, as file names allow it.
std::string screenshotStem(const std::tm& local);

// A new file is tried as "stem.ext", then "stem (2).ext" and on: the name
// of the `n`th try, from 1. Past kMostNumbered tries the folder is not a
// place pictures can go.
inline constexpr int kMostNumbered = 10000;
std::string numberedName(const std::string& stem, const std::string& extension, int n);

inline constexpr char kScreenshotNotMade[] = "Screenshot not saved: the picture could not be made";

// Where a file went (as the system shows paths), or why not.
struct SavedFile {
    std::string path;   // empty when nothing was written
    std::string error;
};
// Saves with `save` in each of `folders` (as the system shows them) in turn
// until one takes the file: the line that tells where it went, or why the
// last one refused it.
std::string saveInFirstFolder(const std::vector<std::string>& folders,
                              const std::function<SavedFile(const std::string& folder)>& save);

}  // namespace frontend
