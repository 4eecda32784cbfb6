// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/channels.h"

#include <cassert>

namespace sound {

Channel& Channels::Beep(int c) {
    switch (c) {
        case 2: return MPlayer_Beep2;
        case 3: return MPlayer_Beep3;
        case 4: return MPlayer_Beep4;
        case 5: return MPlayer_Beep5;
    }
    assert(false && "Beep index out of range");
    return MPlayer_Beep2;
}

void openAtStartUp(Channels& ch) {
    for (const auto& [channel, file] : kChannelTable) {
        (ch.*channel).FileName = file;
        (ch.*channel).open();
    }
}

void Blocca_MPlayers(Channels& ch) {
    for (const auto& entry : kChannelTable) (ch.*entry.channel).stop();
}

void switchMissSound(Channels& ch, const char* gamePath) {
    ch.MPlayer_Miss.FileName = gamePath;
    ch.MPlayer_Miss.open();
    // A failed open has said why; the play would only add "No MCI device
    // open" on top of it. The next use of the channel still reports that.
    if (ch.MPlayer_Miss.isOpen()) ch.MPlayer_Miss.play();
}

}  // namespace sound
