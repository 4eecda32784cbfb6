// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_audio.h"

namespace testing_support {

// Logs each request as a line of text and remembers which path each slot holds, so that tests can
// compare sequences of sounds.
std::string FakeAudio::slotName(int slot) {
    static const char* names[] = {"MPlayer_Beep2", "MPlayer_Beep3", "MPlayer_Beep4", "MPlayer_Beep5", "MPlayer_Miss"};
    return slot >= 0 && slot < 5 ? names[slot] : "slot" + std::to_string(slot);
}

std::optional<std::string> FakeAudio::open(int slot, const std::string& hostPath) {
    // Forgotten before the attempt, so a failed open leaves the slot empty.
    loaded_.erase(slot);
    log.push_back("open " + slotName(slot) + " " + hostPath);
    if (auto it = failing.find(hostPath); it != failing.end()) return it->second;
    loaded_[slot] = hostPath;
    return std::nullopt;
}

void FakeAudio::close(int slot) {
    loaded_.erase(slot);
    log.push_back("close " + slotName(slot));
}

void FakeAudio::play(int slot) {
    std::string entry = "play " + slotName(slot);
    // Checking first keeps the lookup below from inserting an empty path.
    if (slot == 4 && loaded_.count(slot)) {
        const std::string& path = loaded_[slot];
        // "./SOUND/MISS.WAV" gives "MISS.WAV"; without a slash, npos + 1 wraps to 0 and the whole
        // path is kept.
        entry += ":" + path.substr(path.find_last_of('/') + 1);
    }
    log.push_back(entry);
}

void FakeAudio::stop(int slot) { log.push_back("stop " + slotName(slot)); }

std::vector<std::string> FakeAudio::plays() const {
    std::vector<std::string> out;
    for (const auto& e : log) {
        // Searching back from position 0 matches only at the start of the entry.
        if (e.rfind("play ", 0) == 0) out.push_back(e.substr(5));
    }
    return out;
}

}  // namespace testing_support
