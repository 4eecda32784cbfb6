// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One part of SDL (audio, game controllers) started for as long as its
// holder lives. SDL counts the starts of each part, so the mixer and the pads
// each hold their own and neither ends the other's.
#include <cstdint>

namespace drivers {

class SdlSubsystem {
public:
    // `flags` as SDL_InitSubSystem takes them (SDL_INIT_AUDIO, ...).
    explicit SdlSubsystem(std::uint32_t flags);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool started() const { return started_; }

private:
    std::uint32_t flags_;
    bool started_;
};

}  // namespace drivers
