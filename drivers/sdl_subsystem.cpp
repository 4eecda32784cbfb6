// SPDX-License-Identifier: GPL-3.0-or-later
#include "drivers/sdl_subsystem.h"

#include <SDL.h>

namespace drivers {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags_(flags) {
    // SDL would otherwise catch SIGTERM and SIGINT for an event queue nobody
    // reads, and the program would no longer end when asked to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    started_ = SDL_InitSubSystem(flags_) == 0;
}

SdlSubsystem::~SdlSubsystem() {
    if (started_) SDL_QuitSubSystem(flags_);
}

}  // namespace drivers
