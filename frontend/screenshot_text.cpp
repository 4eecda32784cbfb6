// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/screenshot_text.h"

#include <array>

namespace frontend {

std::string screenshotStem(const std::tm& local) {
    // Dots, not colons, between the time's parts: Windows forbids colons in names.
    std::array<char, 32> text{};
    // With a four-digit year this writes 19 characters, ten for the date, a space and eight for
    // the time, so it fits with its terminator.
    std::strftime(text.data(), text.size(), "%Y-%m-%d %H.%M.%S", &local);
    return std::string("Kestrune ") + text.data();
}

std::string numberedName(const std::string& stem, const std::string& extension, int n) {
    return n == 1 ? stem + extension : stem + " (" + std::to_string(n) + ")" + extension;
}

std::string saveInFirstFolder(const std::vector<std::string>& folders,
                              const std::function<SavedFile(const std::string& folder)>& save) {
    if (folders.empty()) return "Screenshot not saved: nowhere to save it (no home folder)";
    // Outlives the loop so that the last refusal's reason can be told. The list is not empty here,
    // so that reason belongs to folders.back().
    SavedFile file;
    for (const std::string& folder : folders) {
        file = save(folder);
        if (!file.path.empty()) return "Screenshot saved: " + file.path;
    }
    return "Screenshot not saved in " + folders.back() + ": " + file.error;
}

}  // namespace frontend
