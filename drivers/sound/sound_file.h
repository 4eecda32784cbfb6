// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound file opened before the mixer reads it. The mixer's own text for a
// missing file is unhelpful ("Mix_LoadWAV_RW with NULL src"), it allocates
// whatever size a WAV header declares before it finds the file shorter, and it
// converts a whole sound at once, however long its header says it plays.
#include <cstdio>
#include <memory>
#include <string>

namespace sound {

struct SoundFile {
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file{nullptr, &std::fclose};
    // Why there is no file: "<path>: <system's text>", or a truncated WAV.
    std::string error;
};

// Opens the file for reading, positioned at its start. Refused here: content
// other than a WAV, a WAV whose chunks run past the end of the file, one with
// more chunks before its sound than the mixer walks, and one of more than a
// minute of sound or more than 24 MB once decoded, judged by the format chunk
// the mixer will use; any other flaw is left to the mixer to judge.
SoundFile openSoundFile(const std::string& hostPath);

}  // namespace sound
