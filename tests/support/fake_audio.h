// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An audio backend that plays nothing and records what the channels asked of
// it, so a test can say which sounds a sequence of events made.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sound/channel.h"

namespace testing_support {

class FakeAudio final : public sound::Backend {
public:
    std::optional<std::string> open(int slot, const std::string& hostPath) override;
    void close(int slot) override;
    void play(int slot) override;
    void stop(int slot) override;
    bool deviceUnavailable() const override { return noDevice; }
    void pauseAll() override { log.push_back("pause all"); }
    void resumeAll() override { log.push_back("resume all"); }
    void setVolume(int percent) override { log.push_back("volume " + std::to_string(percent)); }
    bool noDevice = false;

    // Paths whose open fails, with the text the failure carries.
    std::map<std::string, std::string> failing;
    // "play MPlayer_Beep5", "open MPlayer_Miss ./SOUND/MISS.WAV", "stop ...", "close ...",
    // "pause all", "resume all", "volume 40"
    std::vector<std::string> log;
    // Only the plays, as channel names, or as "MPlayer_Miss:MISS.WAV" for the switched channel.
    std::vector<std::string> plays() const;
    void clear() { log.clear(); }

    static std::string slotName(int slot);

private:
    std::map<int, std::string> loaded_;
};

}  // namespace testing_support
