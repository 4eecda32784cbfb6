// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/channel.h"

#include "platform/paths.h"

namespace sound {

Channel::~Channel() { close(); }

void Channel::open() {
    close();
    reportedNotOpen_ = false;
    if (auto error = backend_.open(slot_, platform::hostPath(FileName))) {
        errors_.reportRecurring(error->empty() ? std::string(kUnknownError) : *error);
        // Without a sound device the open's own text has told the whole
        // story; every later play would only repeat it in other words.
        reportedNotOpen_ = backend_.deviceUnavailable();
        return;
    }
    open_ = true;
}

void Channel::play() {
    if (!open_) return notOpen();
    backend_.play(slot_);
}

void Channel::stop() {
    if (!open_) return notOpen();
    backend_.stop(slot_);
}

void Channel::close() {
    if (!open_) return;
    backend_.close(slot_);
    open_ = false;
}

void Channel::notOpen() {
    if (reportedNotOpen_) return;
    reportedNotOpen_ = true;
    errors_.reportRecurring(kNoDeviceOpen);
}

}  // namespace sound
