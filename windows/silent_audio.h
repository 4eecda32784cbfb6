// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound channels' backend until the Windows one (XAudio2 or the
// multimedia control interface) is built: it opens every file and plays
// nothing, so the game runs as it would on a machine with the sound turned
// off. main passes it in; the real one replaces it there.
#include "sound/channel.h"

namespace windows {

class SilentAudio final : public sound::Backend {
public:
    std::optional<std::string> open(int, const std::string&) override { return std::nullopt; }
    void close(int) override {}
    void play(int) override {}
    void stop(int) override {}
};

}  // namespace windows
